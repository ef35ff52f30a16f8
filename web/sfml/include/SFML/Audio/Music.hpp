#pragma once

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Audio/SoundSource.hpp>
#include <SFML/System/NonCopyable.hpp>

#include <string>

namespace sf {

// Music, decoded whole when it opens (the browser has no thread to stream it on) and played
// by one OpenAL source, looped or not.
class Music : public SoundSource, NonCopyable {
public:
    Music();
    ~Music() override;

    bool openFromFile(const std::string& filename);

    void play() override;
    void pause() override;
    void stop() override;

    Time getDuration() const;
    unsigned int getChannelCount() const;
    unsigned int getSampleRate() const;
    void setLoop(bool loop);
    bool getLoop() const;
    void setPlayingOffset(Time timeOffset);
    Time getPlayingOffset() const;

protected:
    Time length() const override;
    bool looping() const override;

private:
    SoundBuffer m_whole;
    bool m_open = false;
    bool m_loop = false;
};

} // namespace sf
