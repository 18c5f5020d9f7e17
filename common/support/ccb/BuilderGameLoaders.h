#pragma once
// The game's node classes that builder-format files may hold, for the
// engine reader's loader library: the frame-action sprite ("frameIndex",
// "frameNamePrefix") and the game's particle system ("KWTParticleSystem",
// with the particle properties of the UI files' loader).
namespace engine::builder {
class BuilderNodeLoaderLibrary;
}

void registerGameBuilderLoaders(engine::builder::BuilderNodeLoaderLibrary* library);
