#include "engine/assets/ComponentReaders.h"

#include <map>
#include <mutex>
#include <string>

namespace Quarro::ComponentReaders {
namespace {

/// Readers are plain functions, so the table needs no owner and modules may be made in any order.
struct Table {
    std::mutex Lock;
    std::map<std::string, Registration, std::less<>> ByType;
};

Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

void Add(std::string_view type, ComponentReader reader, ComponentStage stage)
{
    Table& table = TheTable();
    const std::scoped_lock lock(table.Lock);
    table.ByType.insert_or_assign(std::string(type), Registration{reader, stage});
}

std::optional<Registration> Find(std::string_view type)
{
    Table& table = TheTable();
    const std::scoped_lock lock(table.Lock);
    const auto found = table.ByType.find(type);
    if (found == table.ByType.end())
        return std::nullopt;
    return found->second;
}

} // namespace Quarro::ComponentReaders
