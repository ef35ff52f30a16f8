/*
 * Declares a voice that refers to a SoundBuffer held elsewhere. Its length() and looping()
 * overrides tell the clock in SoundSource how long the sound runs and whether it repeats.
 */
#pragma once

#include <SFML/Audio/SoundSource.hpp>

namespace sf {

class SoundBuffer;

// A voice playing a SoundBuffer.
class Sound : public SoundSource {
public:
    Sound();
    explicit Sound(const SoundBuffer& buffer);
    Sound(const Sound& copy);
    ~Sound() override;
    Sound& operator=(const Sound& right);

    void play() override;
    void pause() override;
    void stop() override;

    void setBuffer(const SoundBuffer& buffer);
    void setLoop(bool loop);
    void setPlayingOffset(Time timeOffset);
    const SoundBuffer* getBuffer() const;
    bool getLoop() const;
    Time getPlayingOffset() const;
    void resetBuffer();

protected:
    Time length() const override;
    bool looping() const override;

private:
    // Null until a buffer is set; only its address is kept here, not its samples.
    const SoundBuffer* m_buffer = nullptr;
    bool m_loop = false;
};

} // namespace sf
