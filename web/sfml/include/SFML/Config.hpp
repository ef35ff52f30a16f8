#pragma once

// The stand-in's version and fixed-size integers, as SFML 2.5 names them.
#define SFML_VERSION_MAJOR 2
#define SFML_VERSION_MINOR 5
#define SFML_VERSION_PATCH 1

#define SFML_API_EXPORT
#define SFML_API_IMPORT
#define SFML_SYSTEM_API
#define SFML_WINDOW_API
#define SFML_GRAPHICS_API
#define SFML_AUDIO_API

namespace sf {

typedef signed char Int8;
typedef unsigned char Uint8;
typedef signed short Int16;
typedef unsigned short Uint16;
typedef signed int Int32;
typedef unsigned int Uint32;
typedef signed long long Int64;
typedef unsigned long long Uint64;

} // namespace sf
