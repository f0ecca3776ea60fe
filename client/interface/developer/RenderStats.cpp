/*
 * Keeps a panel of drawing and memory figures up to date and, on request, logs the material counts
 * of visible map objects. `OnCreate` makes one line for each figure, and `OnUpdate` rewrites them
 * every frame through `Show`, which finds a line by its name. The report runs inside the same
 * update.
 */
#include "client/interface/developer/RenderStats.h"

#include "client/core/Game.h"
#include "client/interface/ui/UI.h"
#include "engine/base/Log.h"
#include "engine/platform/Memory.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiElement.h"

#include <algorithm>
#include <map>

namespace Quarro {
namespace {

constexpr std::size_t BytesPerMebibyte = 1 << 20;

/// At the left edge, between the chat and the radar.
constexpr UiLayout PanelLayout{.IsAbsolute = true, .Offset = {36.0f, 480.0f}, .Padding = {14.0f, 10.0f}, .Gap = 2.0f};
constexpr UiLook PanelLook{.Background = Colors::Black.WithAlpha(0.6f), .CornerRadius = 8.0f};
constexpr UiLayout LineLayout{.FontSize = 22.0f};

const MeshRenderer* FirstVisibleRenderer(SceneObject& object)
{
    const std::vector<MeshRenderer*> renderers = object.GetComponentsInTree<MeshRenderer>();
    const auto visible = std::ranges::find_if(renderers, &MeshRenderer::IsVisible);
    return visible == renderers.end() ? nullptr : *visible;
}

void LogMaterialReport()
{
    // Objects of the same name share one row. Counts are of material entries, so a material used
    // by two objects counts twice.
    std::map<std::string, std::size_t> materialsByName;
    std::size_t materials = 0;
    std::size_t objects = 0;
    for (SceneObject* const object : Game::MapTransform().Children()) {
        // Each direct child of the map counts once, by its first visible renderer; one with none
        // is left out.
        if (const MeshRenderer* const renderer = FirstVisibleRenderer(*object)) {
            materialsByName[object->Name()] += renderer->SharedMaterials().size();
            materials += renderer->SharedMaterials().size();
            ++objects;
        }
    }

    std::vector<std::pair<std::string, std::size_t>> rows(materialsByName.begin(), materialsByName.end());
    // The map yields names in alphabetical order and a stable sort keeps that order among equals:
    // a 2, b 5, c 2 becomes b, a, c.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [name, count] : rows)
        Log::Info("{}: {}", name, count);
    // The total of material entries, then the number of objects counted.
    Log::Info("{}, {}", materials, objects);
}

} // namespace

void RenderStats::OnCreate()
{
    m_Panel = OwnedElement(UI::Root().AddChild("RenderStats", PanelLayout));
    m_Panel->Look = PanelLook;
    // These names are also the keys that `OnUpdate` passes to `Show`, so a change of spelling must
    // be made in both places.
    for (const char* const name : {"SetPass", "Batches", "Triangles", "Verticles", "RAM"})
        m_Panel->AddChild(name, LineLayout);
}

void RenderStats::OnUpdate()
{
    const RenderStatistics frame = Renderer::Get().Statistics();
    Show("SetPass", std::to_string(frame.SetPassCalls));
    Show("Batches", std::to_string(frame.Batches));
    Show("Triangles", std::to_string(frame.Triangles));
    Show("Verticles", std::to_string(frame.Vertices));
    Show("RAM",
         fmt::format("{} / {}", Memory::UsedBytes() / BytesPerMebibyte, Memory::SystemBytes() / BytesPerMebibyte));

    // Clears the request as it reads it, so setting `Print` once gives one report.
    if (std::exchange(Print, false))
        LogMaterialReport();
}

void RenderStats::Show(std::string_view name, std::string_view value)
{
    m_Panel->Descendant(name).SetText(fmt::format("{}: {}", name, value));
}

} // namespace Quarro
