#pragma once

// The Turkish labels and tone words of the codes the server and the e-invoice system send. Tones:
// "ok", "err", "warn", "info", "muted"; screens choose colours by the tone, never by the code.
// Unless said otherwise a function trims its argument and upper-cases it without regard to the
// locale ("iptal" → "IPTAL").

#include <QRgb>
#include <QString>

#include <optional>
#include <utility>

namespace tarvix {

struct FatDurumBilgisi {
    QString etiket;
    QString ton;
    bool operator==(const FatDurumBilgisi &) const = default;
};

// The answer code wins over the status code, except for a manual invoice.
FatDurumBilgisi fatDurumCoz(const QString &kod, const QString &yanit);
// "iptal", "red" or none (valid).
std::optional<QString> fatGecersizNeden(const QString &kod, const QString &yanit);
// A despatch note's status from the GİB envelope code it carries ("1300" "Başarıyla tamamlandı");
// a code the table does not know reads "GİB kodu …".
FatDurumBilgisi fatIrsaliyeDurumu(const QString &kod, const QString &gibKodu);
// A despatch note's scenario, type and answer ("TEMELIRSALIYE" "Temel İrsaliye", "SEVK" "Sevk",
// "KABUL" "Kabul"): from a table, never from the code's spelling; an unknown code as it came.
QString fatIrsaliyeKodEtiketi(const QString &kod);
// An e-invoice queue event ("gonderim_hatasi" "Gönderim hatası").
QString fatKuyrukOlayEtiketi(const QString &olay);
QString fatTipEtiketi(const QString &tip);
QString fatSenaryoEtiketi(const QString &senaryo);
QString fatKaynakEtiketi(const QString &kaynak);
QString fatOnayEtiketi(const QString &durum);
QString fatOnayTonu(const QString &durum);
QString fatAkisEtiketi(const QString &durum);
bool fatAkisAktif(const QString &durum);
// These two compare the code exactly as it comes.
QString fatStokTipAdi(const QString &kod);
std::pair<QRgb, QRgb> fatStokTipRenk(const QString &kod);

// The six stock-type codes, in their order.
const QList<std::pair<QString, QString>> &fatStokTipleri();

} // namespace tarvix
