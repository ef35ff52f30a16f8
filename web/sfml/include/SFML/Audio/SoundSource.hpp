#pragma once

#include <SFML/Config.hpp>
#include <SFML/System/Time.hpp>

namespace sf {

// A voice of the browser's OpenAL: its volume, and its status kept by its own clock, so that it
// reads the same where no sound can play (Node).
class SoundSource {
public:
    enum Status { Stopped, Paused, Playing };

    SoundSource(const SoundSource& copy);
    virtual ~SoundSource();
    SoundSource& operator=(const SoundSource& right);

    void setPitch(float pitch);
    // From 0 to 100.
    void setVolume(float volume);
    float getPitch() const;
    float getVolume() const;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual Status getStatus() const;

protected:
    SoundSource();

    // The player's clock: started, paused and stopped as the source is, over a sound of this
    // length, looping or not.
    void startClock();
    void pauseClock();
    void stopClock();
    void setClockOffset(Time offset);
    Time clockOffset() const;
    virtual Time length() const = 0;
    virtual bool looping() const = 0;

    // The OpenAL source, 0 where there is no sound.
    unsigned int m_source;

private:
    float m_volume = 100.f;
    float m_pitch = 1.f;
    Status m_status = Stopped;
    double m_startedAt = 0;
    double m_offset = 0;
};

} // namespace sf
