#include "engine/base/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace Quarro {

Preferences::Preferences(std::filesystem::path file) : m_File(std::move(file))
{
    const std::optional<std::string> text = Files::TryRead(m_File);
    if (!text)
        return;

    const std::optional<Json> document = TryParseJson(*text);
    if (!document || !document->is_object()) {
        Log::Warning("Ignoring the damaged preferences file {}", m_File.string());
        return;
    }

    for (const auto& [key, value] : document->items()) {
        if (value.is_number_integer())
            m_Values[key] = value.get<int>();
        else if (value.is_number_float())
            m_Values[key] = value.get<float>();
        else if (value.is_string())
            m_Values[key] = value.get<std::string>();
    }
}

Preferences::~Preferences()
{
    Flush();
}

bool Preferences::Has(std::string_view key) const
{
    return m_Values.contains(key);
}

template <class T>
T Preferences::ValueOr(std::string_view key, T fallback) const
{
    const auto entry = m_Values.find(key);
    const T* value = entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    return ValueOr(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    return ValueOr(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return ValueOr(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value)
{
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_HasChanged = true;
}

void Preferences::Flush()
{
    if (!m_HasChanged)
        return;

    Json document = Json::object();
    for (const auto& [key, value] : m_Values)
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    m_HasChanged = !Guarded([&] { Files::WriteAtomically(m_File, DumpJson(document, 2) + '\n'); });
}

} // namespace Quarro
