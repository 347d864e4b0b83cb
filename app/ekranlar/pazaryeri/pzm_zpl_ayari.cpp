/*
 * Keeps one small JSON object on disk with the printer's name and two yes/no answers, and maps a
 * file it can't use to the default setting. Reading and writing share only the path, fixed at
 * construction, and each read goes to the file again, so nothing is cached here.
 */
#include "app/ekranlar/pazaryeri/pzm_zpl_ayari.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDir>

namespace tarvix {

std::unique_ptr<PzmZplAyarDeposu> PzmZplAyarDeposu::olustur(Kapsayici &) {
    return std::make_unique<PzmZplDosyaDeposu>();
}

PzmZplDosyaDeposu::PzmZplDosyaDeposu(QString yol)
    : yol_(yol.isEmpty() ? QDir(uygulamaVeriKlasoru()).filePath(QStringLiteral("pazaryeri_zpl.json"))
                         : std::move(yol)) {}

PzmZplAyari PzmZplDosyaDeposu::oku() const {
    const DosyaIcerigi dosya = dosyaIcerigiOku(yol_);
    // An absent file and one that could not be read end alike, as the empty setting, for which
    // hazir() is false.
    if (!dosya.var || !dosya.hata.isEmpty())
        return {};
    // With exceptions switched off, broken text gives a discarded value; that is no object, so the
    // check below sends it to the empty setting too.
    const Json veri = Json::parse(dosya.icerik.constBegin(), dosya.icerik.constEnd(), nullptr, false);
    if (!veri.is_object())
        return {};
    PzmZplAyari ayar;
    if (const auto it = veri.find("yazici"); it != veri.end() && it->is_string())
        ayar.yazici = QString::fromStdString(it->get<std::string>()).trimmed();
    // Only the literal true counts: a hand-edited "true" text is no confirmation.
    const auto dogru = [&veri](const char *anahtar) {
        const auto it = veri.find(anahtar);
        return it != veri.end() && it->is_boolean() && it->get<bool>();
    };
    ayar.dogrulandi = dogru("dogrulandi");
    ayar.reddedildi = dogru("reddedildi");
    return ayar;
}

void PzmZplDosyaDeposu::yaz(const PzmZplAyari &ayar) {
    Json veri = Json::object();
    veri["surum"] = 1;
    veri["yazici"] = ayar.yazici.trimmed().toStdString();
    veri["dogrulandi"] = ayar.dogrulandi;
    veri["reddedildi"] = ayar.reddedildi;
    const std::string metin = veri.dump();
    // A failed write is not worth a message: the choice in memory holds for this run.
    ozelDosyayaYaz(yol_, QByteArrayView(metin.data(), qsizetype(metin.size())));
}

PzmZplAyarDeposu &pzmZplAyarDeposuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<PzmZplAyarDeposu>();
}

} // namespace tarvix
