/*
 * Builds materials from JSON or from code and counts their changes. `Load` names a material after
 * its file and hands the JSON to `Read`, which fetches textures as dependencies of the source.
 * Named values of all three kinds share one map: setters go through `Set` and getters through
 * `FindOr`. The setters raise the revision only on a real change, so repeating a call is cheap for
 * whoever compares revisions.
 */
#include "engine/assets/Material.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Texture.h"

#include <array>
#include <utility>

namespace Quarro {
namespace {

// The position of a name is its `BlendMode` value, so the order must match the enumeration.
constexpr std::array<std::string_view, 4> BlendNames = {"Opaque", "Cutout", "Alpha", "Additive"};

// A value held under the name but of another type also gives the fallback, since `std::get_if`
// then returns null.
template <typename T>
T FindOr(const Material::ValueMap& values, std::string_view name, const T& fallback)
{
    const auto found = values.find(name);
    const T* const value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

// Text is taken as a texture's address here, so a plain number must not be written in quotes,
// unlike elsewhere in the format.
Material::Value ReadValue(const Fields& value, AssetSource& source)
{
    if (value.IsText())
        return source.Dependency<Texture>(value.As<std::string>());
    if (!value.IsList())
        return value.As<float>();

    const std::vector<Fields> numbers = value.Elements();
    if (numbers.size() < 2 || numbers.size() > 4)
        value.Reject("two to four numbers");
    // Parts left out keep these defaults, so the colour [1, 0.5, 0] becomes (1, 0.5, 0, 1) and is
    // opaque.
    Vec4 vector(0.0f, 0.0f, 0.0f, 1.0f);
    for (std::size_t index = 0; index < numbers.size(); ++index)
        vector[static_cast<int>(index)] = numbers[index].As<float>();
    return vector;
}

} // namespace

Material::Material(std::string_view shader) : m_Shader(shader) {}

std::shared_ptr<Material> Material::Load(AssetSource& source)
{
    auto material = std::make_shared<Material>();
    material->Name = source.Stem();
    material->Read(JsonAsset(source.Text()).Root(), source);
    return material;
}

void Material::Read(const Fields& fields, AssetSource& source)
{
    fields.Read("name", Name);
    fields.Read("shader", m_Shader);
    // Blend must be read before the queue, because `SetBlend` overwrites the queue. With "Alpha"
    // and a `renderQueue` of 3100, the queue goes to 3000 and then to 3100; the other way round
    // the file's own number would be lost.
    if (fields.Has("blend"))
        SetBlend(fields.GetEnum<BlendMode>("blend", BlendNames));
    fields.Read("renderQueue", m_RenderQueue);
    if (fields.Has("values")) {
        for (const auto& [name, value] : fields.At("values").Members())
            Set(name, ReadValue(value, source));
    }
    for (const Fields& keyword : fields.List("keywords"))
        SetKeyword(keyword.As<std::string>(), true);
    // The name, shader and queue were written directly, past the setters, so the change is marked
    // here.
    MarkChanged();
}

// The copy gets its own id and starts again at revision 1, but shares the textures.
std::shared_ptr<Material> Material::Instantiate() const
{
    return std::make_shared<Material>(*this);
}

void Material::SetShader(std::string_view shader)
{
    if (m_Shader == shader)
        return;
    m_Shader = shader;
    MarkChanged();
}

// Setting the current mode again returns early and so keeps a queue that was chosen by hand.
void Material::SetBlend(BlendMode blend)
{
    if (m_Blend == blend)
        return;
    m_Blend = blend;
    if (blend == BlendMode::Opaque)
        m_RenderQueue = OpaqueQueue;
    else
        m_RenderQueue = blend == BlendMode::Cutout ? CutoutQueue : TransparentQueue;
    MarkChanged();
}

void Material::SetRenderQueue(int queue)
{
    if (std::exchange(m_RenderQueue, queue) != queue)
        MarkChanged();
}

float Material::GetFloat(std::string_view name, float fallback) const
{
    return FindOr(m_Values, name, fallback);
}

Vec4 Material::GetVector(std::string_view name, const Vec4& fallback) const
{
    return FindOr(m_Values, name, fallback);
}

Color Material::GetColor(std::string_view name, const Color& fallback) const
{
    return Color::FromVector(GetVector(name, fallback.ToVector()));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    return FindOr<std::shared_ptr<Texture>>(m_Values, name, nullptr);
}

void Material::SetFloat(std::string_view name, float value)
{
    Set(name, value);
}

void Material::SetVector(std::string_view name, const Vec4& value)
{
    Set(name, value);
}

void Material::SetColor(std::string_view name, const Color& value)
{
    Set(name, value.ToVector());
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    Set(name, std::move(texture));
}

void Material::SetKeyword(std::string_view keyword, bool enabled)
{
    if (HasKeyword(keyword) == enabled)
        return;
    if (enabled)
        m_Keywords.emplace(keyword);
    else
        m_Keywords.erase(m_Keywords.find(keyword));
    MarkChanged();
}

// Variants of different types compare unequal, so a float can replace a vector under the same
// name. Textures compare by pointer, not by their pixels.
void Material::Set(std::string_view name, Value value)
{
    const auto found = m_Values.find(name);
    if (found == m_Values.end())
        m_Values.emplace(name, std::move(value));
    else if (found->second != value)
        found->second = std::move(value);
    else
        return;
    MarkChanged();
}

} // namespace Quarro
