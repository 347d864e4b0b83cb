/*
 * Wraps a ModulHatasi with the transport details of a failed request and supplies the rules for
 * wording refusals.
 */
#include "app/teams/teams_hata.h"

#include "app/ekranlar/ortak/modul_hata_kurallari.h"

namespace tarvix::teams {

TeamsHata::TeamsHata(ModulHatasi temel, bool aktarim, QString aktarimMetni, QString yanitMesaji)
    : ModulHatasi(std::move(temel)), aktarim_(aktarim), aktarimMetni_(std::move(aktarimMetni)),
      yanitMesaji_(std::move(yanitMesaji)) {}

const ModulHataKurallari &TeamsHata::kurallar() {
    static const ModulHataKurallari k{
        .durumlar = {{429, ModulHataKurallari::kCokIstek, SunucuMetni::genel}},
        .ucYok = QStringLiteral("Ekip çalışma alanı sunucuda henüz etkin değil."),
    };
    return k;
}

// Builds a new error and leaves this one as it was. Message, status and kind are replaced, while
// the data, server code, outcome flags and transport details carry over.
TeamsHata TeamsHata::metinle(QString mesaj) const {
    ModulHatasi temel(std::move(mesaj), std::nullopt, ApiErrorKind::unknown, veri(), sunucuKodu(), belirsiz(),
                      reddedildi(), yazilmadigiSoylendi());
    return TeamsHata(std::move(temel), aktarim_, aktarimMetni_, yanitMesaji_);
}

} // namespace tarvix::teams
