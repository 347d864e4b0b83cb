#pragma once

// The status rules of the cheques and notes: labels and tones, the open statuses, the steps a
// record offers (its own list, the server's table or the built-in one) and what each step does,
// in the fixed texts the user reads before confirming. All pure.

#include "app/ekranlar/finans/cek_senet/cs_veri.h"

#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarvix {

struct CsGecis {
    QString durum{};
    QString etiket;
    QString baslik;
    QString dugme{};
    bool hesapGerekli = false;
    bool bankaHesabi = false;
    bool ciroCari = false;
    bool geriAlma = false;
    bool tehlike = false;
    bool cariEtkisi = false;
    QStringList etkiler{};

    bool operator==(const CsGecis &) const = default;
};

QString csDurumEtiketi(const QString &durum);
// (background, foreground); an unknown status gets the slate pair.
std::pair<QRgb, QRgb> csDurumRenk(const QString &durum);
bool csAcikDurum(const QString &durum);
// The statuses a direction's chips offer, in order.
QStringList csYonDurumlari(const QString &yon);

// The server's table from the options' "gecisler", in its object or list form; none when it
// names no direction.
std::optional<CsGecisTablosu> csGecisTablosuOku(const Json &v);
const CsGecisTablosu &csYerlesikGecisler();
QStringList csIzinliGecisler(const CekSenet &kayit, const std::optional<CsGecisTablosu> &tablo);
CsGecis csGecis(const CekSenet &kayit, const QString &hedef);

} // namespace tarvix
