#pragma once

#include "demo_sunucu/demo_json.h"

#include <QString>

namespace tarvix::demo {

// What "etiketli_metin" puts after every text meant for people: a heading, a link and a picture
// of a local file, the markup a hostile name or note could hold.
inline constexpr const char *kEtiketliEk =
    R"( <h1>H</h1><a href="https://ornek.invalid/x">bağlantı</a><img src="file:///etc/passwd">)";

// Whether a text of an answer is meant for people: it begins with a letter and holds a blank, a
// letter outside ASCII or a capital before small letters ("Yıldız Süt", "Çay", "Masa"). Codes
// ("acik", "PENDING", "pending_waiter"), dates, amounts, ids, addresses and paths are not.
bool insanMetniMi(const QString &metin);

// Appends kEtiketliEk to every text of the body meant for people (keys stay).
void etiketliMetinYaz(Json &govde);

} // namespace tarvix::demo
