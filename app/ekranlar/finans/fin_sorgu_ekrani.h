#pragma once

// A finance list screen over one query (the cash and bank movements, the cheques and notes, the
// expenses): its list controller and card, a new query drawn at once, the filter row's search
// with "Temizle", its day pair over the query's "bas" and "bit", and the summary tiles that
// filter it.

#include "app/core/tr_bicim.h"
#include "app/ekranlar/finans/fin_liste_ekrani.h"
#include "app/ekranlar/finans/finans_yardim.h"
#include "app/ekranlar/finans/ortak/fin_kpi.h"
#include "app/ekranlar/finans/ortak/fin_tarih_kutusu.h"
#include "app/ekranlar/ortak/liste_suzgecleri.h"
#include "app/kit/dpx_liste_karti.h"
#include "app/kit/dpx_secici.h"

#include <QLayout>
#include <QList>
#include <QString>

#include <optional>
#include <type_traits>
#include <utility>

namespace tarvix {

// Denetleyici: the screen's FinListeDenetleyici, made from the session, the query and its owner.
template <class Denetleyici> class FinSorguEkrani : public FinListeEkrani {
public:
    using Sorgu = std::decay_t<decltype(std::declval<const Denetleyici &>().sorgu())>;
    using Liste = typename std::decay_t<decltype(std::declval<const Denetleyici &>().sonSayfa())>::value_type;

    const Sorgu &sorgu() const { return denetleyici_->sorgu(); }
    Denetleyici &denetleyici() { return *denetleyici_; }

    // Another query: the list reads it and the screen is drawn again.
    virtual void filtrele(const Sorgu &s) {
        denetleyici_->filtrele(s);
        yenile();
    }
    // The filter row's "Temizle".
    void temizle() { suzgec_->temizle(); }

protected:
    // ad: the screen's name; the card with its columns, narrowest width and name.
    FinSorguEkrani(Kapsayici &oturum, Sorgu sorgu, const QString &ad, QList<DpxSutun> sutunlar,
                   qreal enAzGenislik, const QString &kartAdi, QWidget *ust)
        : FinListeEkrani(oturum, ust), denetleyici_(new Denetleyici(oturum, std::move(sorgu), this)),
          kart_(new DpxListeKarti(std::move(sutunlar), enAzGenislik)) {
        setObjectName(ad);
        kart_->setObjectName(kartAdi);
    }

    // The card with its filter row under the places made so far.
    void listeyiKur() { FinListeEkrani::listeyiKur(denetleyici_, kart_); }

    // The filter row's search box and "Temizle", at the end of the row's layout d (in yer).
    void aramaKoy(QLayout *d, QWidget *yer, typename ListeSuzgecleri<Sorgu, Liste>::Ayar ayar) {
        suzgec_ = new ListeSuzgecleri<Sorgu, Liste>(*denetleyici_, yer, std::move(ayar));
        d->addWidget(suzgec_->aramaAlani());
        d->addWidget(suzgec_->temizleDugmesi());
    }

    // A picker of the filter row for one field of the query (alan: that field of its Degisim),
    // at the end of d.
    template <class T>
    DpxSecici<T> *seciciKoy(QLayout *d, std::optional<T> Sorgu::Degisim::*alan, T deger,
                            QList<DpxSecenek<T>> ogeler, const QString &ad, int genislik) {
        auto *secici = new DpxSecici<T>(std::move(deger), std::move(ogeler), [this, alan](const T &v) {
            typename Sorgu::Degisim degisim;
            degisim.*alan = v;
            filtrele(sorgu().kopya(degisim));
        });
        secici->setObjectName(ad);
        secici->setFixedWidth(genislik);
        d->addWidget(secici);
        return secici;
    }

    // The day pair in the row over the query's days: a day picked or emptied is a new query
    // (gunlu).
    void gunKutulariKoy(QLayout *satir, const QString &basYerTutucu, const QString &basBaslik,
                        const QString &bitYerTutucu, const QString &bitBaslik, int genislik = 142) {
        const Sorgu &s = sorgu();
        tarihKutulariKoy(satir,
                         {.bas = finGunOku(s.bas),
                          .bit = finGunOku(s.bit),
                          .basYerTutucu = basYerTutucu,
                          .basBaslik = basBaslik,
                          .bitYerTutucu = bitYerTutucu,
                          .bitBaslik = bitBaslik,
                          .genislik = genislik,
                          .sec = [this](bool sonu, const QDate &g) { filtrele(gunlu(sonu, crGun(g))); },
                          .temizle =
                              [this](bool sonu) {
                                  filtrele(gunlu(sonu, QString()));
                              }});
    }
    // The pair shows the query's days (after Temizle, a tile or the route).
    void gunKutulariniCiz() {
        const Sorgu &s = sorgu();
        filtreler_->findChild<FinTarihKutusu *>(QStringLiteral("bas"))->tarihAyarla(finGunOku(s.bas));
        filtreler_->findChild<FinTarihKutusu *>(QStringLiteral("bit"))->tarihAyarla(finGunOku(s.bit));
    }
    // The query with the first (sonu: the last) day set, empty for none.
    virtual Sorgu gunlu(bool sonu, const QString &gun) const {
        return sonu ? sorgu().kopya({.bit = gun}) : sorgu().kopya({.bas = gun});
    }

    // A summary tile that takes the list to a filter (the query's copy with degisim).
    struct KutuTanimi {
        QString ad;
        FinKpi::Ayar ayar;
        typename Sorgu::Degisim degisim;
    };
    // The tiles in yer, selected while the list stands on their filter whatever its page, and made
    // again only when what they show (their texts and selection) changed.
    void filtreKutulariCiz(QWidget *yer, QString &cizilenImza, QList<KutuTanimi> kutular) {
        const Sorgu ilkSayfa = sorgu().kopya({});
        Json imza = Json::array();
        for (KutuTanimi &k : kutular) {
            k.ayar.secili = sorgu().kopya(k.degisim) == ilkSayfa;
            imza.push_back({k.ad.toStdString(), k.ayar.baslik.toStdString(), k.ayar.deger.toStdString(),
                            k.ayar.not_.toStdString(), k.ayar.secili});
        }
        if (!kutularDegisti(yer, cizilenImza, imza))
            return;
        QList<QWidget *> kutucuklar;
        for (KutuTanimi &k : kutular) {
            k.ayar.dokun = [this, d = k.degisim] {
                filtrele(sorgu().kopya(d));
            };
            auto *kutu = new FinKpi(std::move(k.ayar));
            kutu->setObjectName(k.ad);
            kutucuklar << kutu;
        }
        kutulariKoy(yer, kutucuklar);
    }

    Denetleyici *denetleyici_;
    DpxListeKarti *kart_;
    ListeSuzgecleri<Sorgu, Liste> *suzgec_ = nullptr;
};

} // namespace tarvix
