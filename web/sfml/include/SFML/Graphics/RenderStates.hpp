/*
 * Bundles the blend mode, transform, texture and shader that go with a draw call.
 */
#pragma once

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/Transform.hpp>

namespace sf {

class Shader;
class Texture;

class RenderStates {
public:
    // The one-argument constructors are not explicit, so a draw call can be given just a transform
    // or a texture pointer.
    RenderStates();
    RenderStates(const BlendMode& theBlendMode);
    RenderStates(const Transform& theTransform);
    RenderStates(const Texture* theTexture);
    RenderStates(const Shader* theShader);
    RenderStates(const BlendMode& theBlendMode, const Transform& theTransform, const Texture* theTexture,
                 const Shader* theShader);

    static const RenderStates Default;

    BlendMode blendMode;
    Transform transform;
    // A plain pointer: the texture must outlive its use here.
    const Texture* texture;
    // Never drawn with: the stand-in has no shaders.
    const Shader* shader;
};

} // namespace sf
