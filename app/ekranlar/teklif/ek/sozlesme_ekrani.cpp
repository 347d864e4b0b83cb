/*
 * Turns a contract path into a factory that builds the matching screen later, with the session and
 * parent given at that time. A path that matches none of the three gives an empty EkranKurucu.
 */
#include "app/ekranlar/teklif/ek/sozlesme_ekrani.h"

#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesme_detay_ekrani.h"
#include "app/ekranlar/teklif/ek/sozlesmeler_ekrani.h"

namespace tarvix {

EkranKurucu sozlesmeEkraniUret(const QString &yol, const RotaParametreleri &sorgu) {
    if (yol == u"/teklif/sozlesmeler")
        return {[](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new SozlesmelerEkrani(k, ust);
        }};
    if (yol == u"/teklif/sozlesme") {
        // The query is read now and the number captured by value, because the factory may run
        // after sorgu is gone.
        const qint64 id = sorguSayisi(sorgu, QStringLiteral("id"), 0);
        return {[id](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new SozlesmeDetayEkrani(k, id, ust);
        }};
    }
    if (yol == u"/teklif/madde-kutuphanesi") {
        const QString q = sorgu.value(QStringLiteral("q"));
        const QString kategori = sorgu.value(QStringLiteral("kategori"));
        return {[q, kategori](Kapsayici &k, QWidget *ust) -> QWidget * {
            return new MaddeKutuphanesiEkrani(k, q, kategori, ust);
        }};
    }
    return {};
}

} // namespace tarvix
