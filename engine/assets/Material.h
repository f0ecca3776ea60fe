#pragma once

#include "engine/assets/Resource.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Quarro {

class AssetSource;
class Fields;
class Texture;

enum class BlendMode { Opaque, Cutout, Alpha, Additive };

/// The names that the standard shaders read.
namespace MaterialNames {
inline constexpr std::string_view DefaultShader = "Quarro/Lit";
inline constexpr std::string_view Color = "_Color";
inline constexpr std::string_view MainTexture = "_MainTex";
/// The part of `_MainTex` that is drawn: texture coordinates are scaled by x and y, then moved by z and w.
inline constexpr std::string_view MainTextureTile = "_MainTexTile";
inline constexpr std::string_view EmissionColor = "_EmissionColor";
inline constexpr std::string_view EmissionMap = "_EmissionMap";
inline constexpr std::string_view Smoothness = "_Smoothness";
inline constexpr std::string_view Cutoff = "_Cutoff";
/// 0 draws both faces, 2 (the default) only the front.
inline constexpr std::string_view Cull = "_Cull";
inline constexpr std::string_view EmissionKeyword = "_EMISSION";
} // namespace MaterialNames

/// A shader's name with the named values and keywords that it draws with. Colours are sRGB.
/// A change shows on every renderer that shares the material; `Instantiate` makes a private one.
/// Setting what is already set leaves `Revision` alone.
class Material : public Resource {
public:
    /// Colours and vectors are both held as `Vec4`.
    using Value = std::variant<float, Vec4, std::shared_ptr<Texture>>;
    using ValueMap = std::map<std::string, Value, std::less<>>;

    static constexpr int OpaqueQueue = 2000;
    static constexpr int CutoutQueue = 2450;
    static constexpr int TransparentQueue = 3000;

    explicit Material(std::string_view shader = MaterialNames::DefaultShader);

    static std::shared_ptr<Material> Load(AssetSource& source);
    /// Applies the members of the JSON material format.
    void Read(const Fields& fields, AssetSource& source);

    std::shared_ptr<Material> Instantiate() const;

    const std::string& Shader() const { return m_Shader; }
    void SetShader(std::string_view shader);

    BlendMode Blend() const { return m_Blend; }
    /// Also puts the material in that mode's queue.
    void SetBlend(BlendMode blend);

    /// Lower queues are drawn first.
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue);

    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Vec4 GetVector(std::string_view name, const Vec4& fallback = Vec4(0.0f)) const;
    Color GetColor(std::string_view name, const Color& fallback = Colors::White) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    const ValueMap& Values() const { return m_Values; }

    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    Color MainColor() const { return GetColor(MaterialNames::Color); }
    void SetMainColor(const Color& color) { SetColor(MaterialNames::Color, color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MaterialNames::MainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture)
    {
        SetTexture(MaterialNames::MainTexture, std::move(texture));
    }

    bool HasKeyword(std::string_view keyword) const { return m_Keywords.contains(keyword); }
    void SetKeyword(std::string_view keyword, bool enabled);

private:
    void Set(std::string_view name, Value value);

    std::string m_Shader;
    BlendMode m_Blend = BlendMode::Opaque;
    int m_RenderQueue = OpaqueQueue;
    ValueMap m_Values;
    std::set<std::string, std::less<>> m_Keywords;
};

} // namespace Quarro
