#pragma once

// What a file is by its leading bytes, never by its name: "sahte.png" holding text is no picture.
// The pictures and the document the program takes from a user (a ticket's attachment, a logo, an
// offer's or a campaign's picture) are told apart here.

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tarvix {

enum class BaytTuru { png, jpeg, gif, webp, pdf };

// The type the leading bytes show (12 are enough); none for anything else.
std::optional<BaytTuru> baytTuru(QByteArrayView bayt);
// "png", "jpg", "gif", "webp", "pdf".
QString baytTuruUzantisi(BaytTuru tur);

} // namespace tarvix
