#pragma once

// What the home dashboard shows of its data, apart from the widgets: the greeting, the date line,
// the channel sums and order, the shortcut widths and colours, the synchronisation time and the
// stock tab chosen by default.

#include "app/ekranlar/ana_sayfa/ana_sayfa_veri.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace tarvix {

// "Günaydın, Işıl": by the hour, with the first word of the name in Turkish title case.
QString anaSayfaSelam(const QTime &saat, const QString &kullaniciAd);
// "Salı, 6 Ocak 2026".
QString anaSayfaTarihi(const QDate &gun);
// "Ocak" … "Aralık".
QString anaSayfaAyAdi(int ay);

struct AnaKanalToplami {
    qint64 bugun = 0, bekleyen = 0, kritik = 0;
    int kanal = 0;
};
// Over every channel of the answer, those without a card too.
AnaKanalToplami anaKanalToplami(const AnaSayfaVerisi &v);

struct AnaKanalTanimi {
    QString kod{}, etiket{}, merkez{}, siparisler{};
};
const QList<AnaKanalTanimi> &anaKanalKatalogu();
// The catalogue, connected channels first: the busiest today, then over 30 days, then by
// waiting orders; ties keep the catalogue's order.
QList<AnaKanalTanimi> anaKanalSirasi(const AnaSayfaVerisi &v);

enum class AnaKanalHali { normal, bekliyor, kritik };
AnaKanalHali anaKanalHali(const AnaKanal &k);

// "05.01 14:30" in the computer's local time (a time with a zone is converted to it); none when
// the channel was never synchronised; an unreadable text as it came.
std::optional<QString> anaSonSync(const std::optional<QString> &sonSync);

// The width of a shortcut of that class in a card of that inner width.
int anaKisayolGenisligi(const QString &sinif, int icGenislik);
// "#RRGGBB" or "RRGGBB", blanks around allowed; none for anything else.
std::optional<QColor> anaRenkOku(const QString &metin);

// The stock tab keys in their order: "et_yok", "et_az", "dp_yok", "dp_az".
const QStringList &anaStokSekmeleri();
const QList<AnaStokUrun> &anaStokListesi(const AnaSayfaVerisi &v, const QString &anahtar);
// The first tab whose list is not empty; "et_yok" when all are.
QString anaStokVarsayilani(const AnaSayfaVerisi &v);
// "1.500 adet": rounded to a whole number, halves away from zero.
QString anaMiktar(double miktar);

} // namespace tarvix
