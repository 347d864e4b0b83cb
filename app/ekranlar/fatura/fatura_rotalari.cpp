/*
 * Turns an invoice route into a builder that makes the matching screen once it is called with the
 * session and a parent widget. The path loses its trailing slashes and is then compared whole, one
 * route after another. Query values are read at once and captured by copy, so a builder does not
 * depend on the route it came from. A route that matches nothing ends in an empty builder.
 */
#include "app/ekranlar/fatura/fatura_rotalari.h"

#include "app/ekranlar/fatura/fat_detay_ekrani.h"
#include "app/ekranlar/fatura/fat_irsaliye_ekrani.h"
#include "app/ekranlar/fatura/fat_kuyruk_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_ekrani.h"
#include "app/ekranlar/fatura/fat_liste_sorgusu.h"
#include "app/ekranlar/fatura/fat_olustur_ekrani.h"
#include "app/ekranlar/fatura/fat_onay_kutusu.h"
#include "app/ekranlar/fatura/fat_yonetim_ekrani.h"

namespace tarvix {

EkranKurucu faturaEkraniUret(const RotaParcalari &rota) {
    QString yol = rota.yol;
    // The size check keeps a lone "/" from being chopped to an empty path; "/faturalar//" becomes
    // "/faturalar".
    while (yol.size() > 1 && yol.endsWith(u'/'))
        yol.chop(1);
    if (yol == u"/faturalar" || yol == u"/faturalar/genel")
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatYonetimEkrani(kapsayici, ust);
        }};
    if (yol == u"/faturalar/gelen" || yol == u"/faturalar/giden") {
        // mid(11) drops "/faturalar/", which is 11 characters long, and leaves "gelen" or "giden"
        // as the list's direction.
        const FatListeSorgusu sorgu = FatListeSorgusu::rotadan(yol.mid(11), rota.sorgu);
        return EkranKurucu{[sorgu](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatListeEkrani(kapsayici, sorgu, ust);
        }};
    }
    if (yol == u"/faturalar/detay") {
        // A missing or unreadable id gives 0: the screen shows the invalid-invoice card.
        const qint64 id = std::max<qint64>(0, sorguSayisi(rota.sorgu, QStringLiteral("id")));
        return EkranKurucu{[id](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatDetayEkrani(kapsayici, id, ust);
        }};
    }
    if (yol == u"/fatura-onaylarim")
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatOnayKutusuEkrani(kapsayici, ust);
        }};
    if (yol == u"/faturalar/kuyruk") {
        // "acik" stands in only when the key is absent; a durum that is present goes to the screen
        // as written.
        const QString durum = rota.sorgu.value(QStringLiteral("durum"), QStringLiteral("acik"));
        return EkranKurucu{[durum](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatKuyrukEkrani(kapsayici, durum, ust);
        }};
    }
    if (yol == u"/faturalar/irsaliye") {
        // Only the exact "giden" lists the outgoing notes.
        const QString yon = rota.sorgu.value(QStringLiteral("yon")) == u"giden" ? QStringLiteral("giden")
                                                                                : QStringLiteral("gelen");
        return EkranKurucu{[yon](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatIrsaliyeEkrani(kapsayici, yon, ust);
        }};
    }
    // With "kaynak" in the query this path matches nothing here and falls through to the empty
    // builder.
    if (yol == u"/faturalar/olustur" && !rota.sorgu.contains(QStringLiteral("kaynak")))
        return EkranKurucu{[](Kapsayici &kapsayici, QWidget *ust) -> QWidget * {
            return new FatOlusturEkrani(kapsayici, ust);
        }};
    return {};
}

} // namespace tarvix
