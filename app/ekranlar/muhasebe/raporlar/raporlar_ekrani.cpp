#include "app/ekranlar/muhasebe/raporlar/raporlar_ekrani.h"

#include "app/ekranlar/muhasebe/raporlar/rapor_sekmeleri.h"
#include "app/ekranlar/muhasebe/raporlar/rp_parcalar.h"
#include "app/ekranlar/muhasebe/raporlar/rp_sekmeler.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_tasiyici.h"
#include "app/ekranlar/muhasebe/tasiyici/rp_yetki.h"
#include "app/ekranlar/ortak/modul_basligi_ayari.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_sekme_seridi.h"

#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QList<DpxSekme> sekmeler() {
    QList<DpxSekme> l;
    for (const RpSekme &s : raporSekmeleri())
        l.append({.etiket = QString::fromUtf8(s.etiket),
                  .web = s.web,
                  .anahtar = QString::fromLatin1(s.anahtar),
                  .hedef = QString::fromLatin1(s.rota)});
    return l;
}

} // namespace

RaporlarEkrani::RaporlarEkrani(Kapsayici &oturum, QString rota, QWidget *ust)
    : QWidget(ust), oturum_(oturum), _sekme(raporSekmesi(rota)), _sorgu(rpRotaSorgusu(rota)),
      rotaDonemi_(RpDonemSecimi::sorgudan(_sorgu)), rotaKdv_(RpKdvSecimi::sorgudan(_sorgu)) {
    setObjectName(QStringLiteral("raporlarEkrani"));
    // The header scrolls with the page, within the page's 18 px margins, as every module's does:
    // a header outside the scroll would keep the room's width while the cards lose the bar's.
    auto *dizi = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma();
    kaydirma->setObjectName(QStringLiteral("rpGovde"));
    auto *sayfa = new QWidget;
    govdeDizisi_ = dpxDikeyDuzen(sayfa, 12, {18, 18, 18, 18});

    Kapsayici *k = &oturum_;
    auto *yenile = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f1}, .eylem = [k] {
                                     rpTazele(*k);
                                 }});
    yenile->setObjectName(QStringLiteral("rpYenile"));
    govdeDizisi_->addWidget(new DpxModulBaslik(modulBaslikAyari(
        oturum_, Ikon{0xf200}, QStringLiteral("Raporlar"),
        QStringLiteral("Dönem raporları, KDV analizi ve vergi tahmini — rakamlar sunucuda hesaplanır."),
        sekmeler(), _sekme, {yenile})));
    // The body stands under the header; the room under a short one stays empty.
    govdeDizisi_->addStretch(1);
    kaydirma->setWidget(sayfa);
    dizi->addWidget(kaydirma, 1);

    auto *f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, [k] { rpTazele(*k); });

    // A refused right recorded after a 403 changes what the page may show.
    connect(&rpYetkiProvider(oturum_), &RpYetkiDurumu::degisti, this, [this] { govdeyiKur(); });
    govdeyiKur();

    // The route's period and VAT month become the shared ones after the first frame, so the
    // other tabs opened later start from them.
    QPointer<RaporlarEkrani> ben = this;
    QTimer::singleShot(0, this, [ben] {
        if (!ben)
            return;
        if (ben->rotaDonemi_ && !ben->_donem)
            rpDonemProvider(ben->oturum_).ayarla(*ben->rotaDonemi_);
        if (ben->rotaKdv_ && !ben->_kdv)
            rpKdvSecimProvider(ben->oturum_).ayarla(*ben->rotaKdv_);
    });
}

RpDonemSecimi RaporlarEkrani::donem() const {
    return rotaDonemi_ && !_donem ? *rotaDonemi_ : rpDonemProvider(oturum_).durum();
}

RpKdvSecimi RaporlarEkrani::kdv() const {
    return rotaKdv_ && !_kdv ? *rotaKdv_ : rpKdvSecimProvider(oturum_).durum();
}

void RaporlarEkrani::govdeyiKur() {
    if (govde_) {
        govde_->hide();
        govde_->deleteLater();
    }
    QPointer<RaporlarEkrani> ben = this;
    const auto degisince = [ben](const RpDonemSecimi &s) {
        if (ben)
            ben->donemSecildi(s);
    };
    if (!rpYetki(oturum_).raporGor) {
        govde_ = rpYetkiKarti(QStringLiteral("Raporları görüntüleme yetkiniz yok."));
    } else if (_sekme == u"genel") {
        govde_ = rpGenelSekmesi(oturum_, donem(), degisince);
    } else if (_sekme == u"kdv") {
        govde_ = rpKdvSekmesi(oturum_, kdv(), [ben](const RpKdvSecimi &s) {
            if (ben)
                ben->kdvSecildi(s);
        });
    } else if (_sekme == u"vergi") {
        govde_ = rpVergiSekmesi(oturum_, rpVergiIlkYili(rpRotaYili(_sorgu), rpBugun()));
    } else if (_sekme == u"vade") {
        govde_ = rpVadeSekmesi(oturum_);
    } else if (_sekme == u"finans" || _sekme == u"nakit") {
        // The mode chosen goes into the route's query: the tab made again for a new period keeps it,
        // and so does the route the shell shows.
        const auto modDegisince = [ben](const QString &mod) {
            if (!ben)
                return;
            ben->_sorgu.insert(QStringLiteral("mod"), mod);
            SeciliRota &rota = ben->oturum_.al<SeciliRota>();
            rota.yerinde(rpRotaModla(rota.deger(), mod));
        };
        govde_ = _sekme == u"finans" ? rpFinansSekmesi(oturum_, donem(), degisince)
                                     : rpNakitSekmesi(oturum_, donem(), degisince,
                                                      _sorgu.value(QStringLiteral("mod")), modDegisince);
    } else {
        const RpSekme *s = raporSekmesiBul(_sekme);
        govde_ = rpUcYokKarti(QString::fromLatin1(s ? s->rota : "/raporlar"));
    }
    govdeDizisi_->insertWidget(1, govde_);
}

void RaporlarEkrani::donemSecildi(const RpDonemSecimi &secim) {
    _donem = true;
    rpDonemProvider(oturum_).ayarla(secim);
    sonraKur();
}

void RaporlarEkrani::kdvSecildi(const RpKdvSecimi &secim) {
    _kdv = true;
    rpKdvSecimProvider(oturum_).ayarla(secim);
    sonraKur();
}

void RaporlarEkrani::sonraKur() {
    // Rebuilt after the chip's click has returned.
    QTimer::singleShot(0, this, [this] { govdeyiKur(); });
}

} // namespace tarvix
