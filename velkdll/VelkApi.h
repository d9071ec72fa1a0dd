// VelkApi.h - marks the library's exported definitions. The library is built
// with hidden visibility, so only what carries VELK_API leaves libvelk.so.
#pragma once

#define VELK_API __attribute__((visibility("default")))
