/*
 * Builds the channel screen and keeps it in step with its controller. The route picks the channel,
 * the constructor lays out the fixed frame (channel strip, hero with its buttons, tabs, card), and
 * the controller's degisti leads each time to ciz. ciz makes a tab's body through govdeYap the
 * first time that tab is open and keeps it afterwards, so a body's state survives a change of tab.
 * Clicks travel the other way: they change the controller, and the redraw follows from its signal.
 * Callbacks handed to the bodies and dialogs hold the screen through a QPointer.
 */
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ekran_kurucu.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_siparis_detay.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_finans_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_iade_soru_ekrani.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_soru_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/idefix_urun_sekmesi.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_ayar_kartlari.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_denetleyici.h"
#include "app/ekranlar/pazaryeri/kanal/kanal_siparis_govdesi.h"
#include "app/ekranlar/pazaryeri/kanal/shopier_ekranlari.h"
#include "app/ekranlar/pazaryeri/pzm_baslik.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_ozet_bolumleri.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/sarmali_duzen.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QWidget *kaydirilan(QWidget *icerik) {
    return dpxKaydirilanSayfa(icerik, {18, 18, 18, 24});
}

Ikon sekmeIkonu(const QString &anahtar) {
    // The categories tab brings its own icon; the other keys use the icons shared with the
    // marketplace views.
    if (anahtar == u"kategoriler")
        return Ikon{0xf0e8};
    return Ikon{pzmSekmeIkonu(anahtar).kod};
}

} // namespace

PzmTema kanalTemasi(const QString &kanal) {
    // Any channel but idefix takes Shopier's colours.
    const PzmYedekRenk *r = pzmKanalEkraniRengi(kanal == u"idefix" ? kanal : QStringLiteral("shopier"));
    PzmTema t;
    t.primary = QColor(QLatin1String(r->primary));
    t.dark = QColor(QLatin1String(r->dark));
    t.soft = QColor(QLatin1String(r->soft));
    t.border = QColor(QLatin1String(r->border));
    return t;
}

// Matches the whole path and gives an empty maker for any other route, so the caller can tell that
// this screen does not serve it. The lambda holds copies of the key and the name because it runs
// after rota may be gone.
EkranKurucu kanalEkraniUret(const RotaParcalari &rota) {
    QString kanal, ad;
    if (rota.yol == u"/idefix")
        kanal = QStringLiteral("idefix"), ad = QStringLiteral("idefix");
    else if (rota.yol == u"/shopier")
        kanal = QStringLiteral("shopier"), ad = QStringLiteral("Shopier");
    else
        return {};
    return {[kanal, ad](Kapsayici &oturum, QWidget *ust) -> QWidget * {
        return new KanalSiparisEkrani(oturum, kanal, ad, ust);
    }};
}

KanalSiparisEkrani::KanalSiparisEkrani(Kapsayici &oturum, QString kanal, QString ad, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), ad_(std::move(ad)) {
    setObjectName(QStringLiteral("kanal-siparis-ekrani"));
    // Made before the widgets, since the tab callback and the bodies use it, and owned by the
    // screen through its parent.
    denetleyici_ = new KanalSiparisDenetleyici(oturum_, kanal_, QDate::currentDate(), this);
    auto *d = dpxDikeyDuzen(this, 0, {16, 12, 16, 16});
    d->addWidget(new PzmKanalSeridi(oturum_, kanal_, QString(), this));
    hero_ = new PzmHero(this);
    // The four buttons wrap under each other when the window is narrow.
    auto *eylemler = new QWidget;
    auto *eylemDuzeni = new SarmaliDuzen(8, 8, false, eylemler);
    eylemler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Makes a button that opens a web panel page. yol is copied into the action, as the click
    // comes long after this call; for idefix the first one opens "/idefix/siparisler".
    const auto panel = [this, eylemDuzeni](const char *etiket, const char *ipucu, const char *anahtar,
                                           const QString &yol) {
        auto *b = new DpxDugme({.etiket = QString::fromUtf8(etiket),
                                .simge = Ikon{0xf35d},
                                .eylem = [yol] { pzmWebAc(yol); },
                                .ipucu = QString::fromUtf8(ipucu)});
        b->setObjectName(QString::fromLatin1(anahtar));
        eylemDuzeni->addWidget(b);
    };
    panel("Fatura: Panelde aç", "Fatura işlemleri web panelinde açılır", "ks-panel-fatura",
          u'/' + kanal_ + QStringLiteral("/siparisler"));
    panel("Entegrasyon ayarları: Panelde aç", "Entegrasyon ayarları web panelinde açılır", "ks-panel-ayar",
          u'/' + kanal_ + QStringLiteral("/ayarlar"));
    // Has no action yet; ciz gives it one, and takes it away while a read runs.
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f9}});
    yenile_->setObjectName(QStringLiteral("ks-yenile"));
    eylemDuzeni->addWidget(yenile_);
    cek_ =
        new DpxDugme({.etiket = QStringLiteral("Siparişleri çek"), .simge = Ikon{0xf0ed}, .birincil = true});
    cek_->setObjectName(QStringLiteral("ks-cek"));
    // Fetch buttons are gathered here so that ciz can switch them together; the idefix home page
    // adds a second one when its body is built.
    cekDugmeleri_ << cek_;
    eylemDuzeni->addWidget(cek_);
    hero_->eylemEkle(eylemler);
    d->addWidget(hero_);

    QList<DpxSekme> sekmeler;
    for (const auto &[anahtar, etiket] : kanalSekmeleri(kanal_))
        sekmeler << DpxSekme{.etiket = etiket, .simge = sekmeIkonu(anahtar), .anahtar = anahtar};
    // Starts at position 0, which is the tab the controller opens with. The strip knows only
    // positions, so the callback looks the key up in the same list the tabs were made from, and an
    // index outside it does nothing.
    sekmeler_ = new DpxSekmeSeridi(sekmeler, 0, [this](int i) {
        const auto liste = kanalSekmeleri(kanal_);
        if (i >= 0 && i < liste.size())
            denetleyici_->sekmeSec(liste.at(i).first);
    });
    sekmeler_->setObjectName(QStringLiteral("ks-sekmeler"));
    d->addWidget(sekmeler_);
    auto *cerceve = new QWidget(this);
    yigin_ = pzmGovdeKarti(cerceve, QStringLiteral("ksGovde"));
    d->addSpacing(10);
    d->addWidget(cerceve, 1);

    // Connected before the first reads start, so no change they announce is missed. The direct
    // call to ciz below builds the first body without waiting for an answer.
    connect(denetleyici_, &KanalSiparisDenetleyici::degisti, this, &KanalSiparisEkrani::ciz);
    denetleyici_->basla();
    ciz();
}

KanalSiparisEkrani::~KanalSiparisEkrani() = default;

// Brings the whole frame in line with the controller. It may run at any time and often, so it sets
// everything from the present state and creates only what is not there yet.
void KanalSiparisEkrani::ciz() {
    KanalSiparisDenetleyici &d = *denetleyici_;
    QWidget *govde = govdeler_.value(d.sekme());
    if (!govde) {
        // Must come before the button loop below: building the home body adds its fetch button to
        // cekDugmeleri_, and the loop then gives it its action in the same pass.
        govde = govdeYap(d.sekme());
        govde->setObjectName(QStringLiteral("ks-govde-") + d.sekme());
        govdeler_.insert(d.sekme(), govde);
        yigin_->addWidget(govde);
    }
    if (yigin_->currentWidget() != govde)
        yigin_->setCurrentWidget(govde);
    const bool siparisler = d.sekme() == u"siparisler";
    hero_->ayarla(kanalTemasi(kanal_), d.idefix() ? QStringLiteral("id") : QStringLiteral("S"),
                  ad_ + QStringLiteral(" Operasyon Merkezi"),
                  d.idefix() ? QStringLiteral("Sipariş, ürün, finans, iade ve soru süreçleri tek panelde.")
                             : QStringLiteral("Sipariş ve kategori süreçleri tek panelde."),
                  d.yukleniyor() && siparisler);
    yenile_->setVisible(siparisler);
    // The empty function leaves the button without an action during a read. Otherwise the click
    // starts yukle, whose task may be dropped because a QCoro coroutine runs on without it.
    yenile_->setEylem(d.yukleniyor() ? std::function<void()>()
                                     : [this] { QCoro::Task<> t = denetleyici_->yukle(); });
    cek_->setVisible(siparisler && d.yazabilir());
    for (const QPointer<DpxDugme> &b : std::as_const(cekDugmeleri_)) {
        if (!b)
            continue;
        // During a fetch the buttons all read "Çekiliyor". Afterwards each gets its own text back:
        // the one in its kanalEtiket property ("Yeni Sipariş Çek" on the home page), or
        // "Siparişleri çek" when it has none.
        b->setEtiket(d.cekiliyor() ? QStringLiteral("Çekiliyor")
                     : b->property("kanalEtiket").toString().isEmpty()
                         ? QStringLiteral("Siparişleri çek")
                         : b->property("kanalEtiket").toString());
        b->setEylem(d.cekiliyor() ? std::function<void()>() : [this] { cek(); });
        // cek_ is left out because its visibility also depends on the open tab and was set above;
        // setting it here would show it on the other tabs too.
        if (b != cek_)
            b->setVisible(d.yazabilir());
    }
    int rozetSira = 0;
    // Works on a copy, so the strip's present badges stay available for the comparison below.
    QList<DpxSekme> sekmeler = sekmeler_->sekmeler();
    for (DpxSekme &s : sekmeler) {
        const int sayi = s.anahtar == u"iadeler"   ? d.iadeSayisi()
                         : s.anahtar == u"sorular" ? d.soruSayisi()
                                                   : 0;
        // 0 shows no badge, 99 shows "99", and 100 or more shows "99+".
        s.rozet = sayi > 0
                      ? std::optional<QString>(sayi >= 100 ? QStringLiteral("99+") : QString::number(sayi))
                      : std::nullopt;
        s.rozetRengi = kanalTemasi(kanal_).primary;
        // The position of the open tab, from the distance between s and the start of the list.
        if (s.anahtar == d.sekme())
            rozetSira = int(&s - sekmeler.data());
    }
    bool farkli = false;
    for (qsizetype i = 0; i < sekmeler.size(); ++i)
        farkli = farkli || sekmeler[i].rozet != sekmeler_->sekmeler().at(i).rozet;
    // The tabs are set again only when a badge text has changed, not on every redraw.
    if (farkli)
        sekmeler_->sekmeleriAyarla(sekmeler);
    // Needed when the tab was changed by the controller and not by a click, as when a status on
    // the home page leads to the orders. After a click the strip already stands right and is left
    // alone.
    if (sekmeler_->secili() != rozetSira)
        sekmeler_->seciliAyarla(rozetSira);
}

// Makes the body for a tab key; ciz names it, stores it and adds it to the stack. Most branches
// test the channel along with the key, so a key that fits no branch for this channel falls through
// to the orders body at the end.
QWidget *KanalSiparisEkrani::govdeYap(const QString &anahtar) {
    KanalSiparisDenetleyici &d = *denetleyici_;
    const QPointer<KanalSiparisEkrani> ben(this);
    if (anahtar == u"anasayfa" && d.idefix()) {
        auto *ana = new QWidget;
        auto *dizi = dpxDikeyDuzen(ana, 16);
        const PzmKanal kanal = pzmYedekKanal(kanal_);
        auto *cek = new DpxDugme(
            {.etiket = QStringLiteral("Yeni Sipariş Çek"), .simge = Ikon{0xf0ed}, .birincil = true});
        cek->setObjectName(QStringLiteral("ks-ana-cek"));
        // ciz overwrites the label while a fetch runs, so the button's own text is kept in this
        // property.
        cek->setProperty("kanalEtiket", QStringLiteral("Yeni Sipariş Çek"));
        cekDugmeleri_ << cek;
        // Made before the month summary, though it stands under it, because the summary's month
        // callback captures it.
        auto *gunKar = new PzmGunKarBolumu(
            oturum_, kanal, PzmIzinler{}, d.evAyi(),
            [ben] {
                if (ben)
                    ben->denetleyici_->sekmeSec(QStringLiteral("siparisler"));
            },
            kanalTemasi(kanal_), cek);
        auto *ay = new PzmAyOzetiBolumu(oturum_, kanal, d.evAyi(),
                                        {.ay =
                                             [ben, gunKar](const QString &a) {
                                                 if (!ben)
                                                     return;
                                                 // A month chosen in the summary goes to the
                                                 // controller, which siparislereGec later takes it
                                                 // from, and to the day section, so both sections
                                                 // show the same month.
                                                 ben->denetleyici_->evAyiAyarla(a);
                                                 gunKar->ayAyarla(a);
                                             },
                                         .durum =
                                             [ben](const QString &durum) {
                                                 if (ben)
                                                     ben->denetleyici_->siparislereGec(durum);
                                             },
                                         .fatura =
                                             [ben](const QString &) {
                                                 // Called without a status, which clears any status
                                                 // filter chosen earlier in the list.
                                                 if (ben)
                                                     ben->denetleyici_->siparislereGec();
                                             }},
                                        {}, kanalTemasi(kanal_));
        dizi->addWidget(ay);
        dizi->addWidget(gunKar);
        return kaydirilan(ana);
    }
    if (anahtar == u"kategoriler" && !d.idefix())
        return kaydirilan(new ShopierKategoriSekmesi(oturum_));
    if (anahtar == u"urunler" && d.idefix())
        return kaydirilan(new IdefixUrunSekmesi(oturum_));
    if (anahtar == u"iadeler" && d.idefix()) {
        auto *iadeler = new IdefixIadelerSekmesi(oturum_);
        // When the number of waiting returns changes in the tab, the badges are read again so the
        // strip follows; the questions tab below does the same.
        connect(iadeler, &IdefixIadelerSekmesi::bekleyenDegisti, this,
                [ben] { QCoro::Task<> t = ben->denetleyici_->rozetleriYukle(); });
        return kaydirilan(iadeler);
    }
    if (anahtar == u"sorular" && d.idefix()) {
        auto *sorular = new IdefixSorularSekmesi(oturum_);
        connect(sorular, &IdefixSorularSekmesi::bekleyenDegisti, this,
                [ben] { QCoro::Task<> t = ben->denetleyici_->rozetleriYukle(); });
        return kaydirilan(sorular);
    }
    // An order number clicked in the finance tab opens the same detail as one in the order list.
    if (anahtar == u"finans" && d.idefix())
        return kaydirilan(new IdefixFinansSekmesi(oturum_, [ben](const QString &no) {
            if (ben)
                ben->siparisAc(no);
        }));
    // Reached only for a channel other than idefix, since the idefix cases have returned above.
    // The card gets the section's title and its path, such as "/shopier/finans".
    if (anahtar == u"urunler" || anahtar == u"finans" || anahtar == u"iadeler" || anahtar == u"sorular") {
        static const QHash<QString, QString> kBolum{{QStringLiteral("urunler"), QStringLiteral("Ürünler")},
                                                    {QStringLiteral("finans"), QStringLiteral("Finans")},
                                                    {QStringLiteral("iadeler"), QStringLiteral("İadeler")},
                                                    {QStringLiteral("sorular"), QStringLiteral("Sorular")}};
        return kaydirilan(pzmYakindaKarti(kBolum.value(anahtar), QString(), u'/' + kanal_ + u'/' + anahtar));
    }
    auto *siparis = new QWidget;
    auto *dizi = dpxDikeyDuzen(siparis, 16);
    // The list shares this screen's controller, so its filters, paging and reads are the ones ciz
    // shows in the hero and on the buttons.
    dizi->addWidget(new KanalSiparisGovdesi(oturum_, d, [ben](const QString &no) {
        if (ben)
            ben->siparisAc(no);
    }));
    if (d.idefix())
        dizi->addWidget(new IdefixSiparisAyarKarti(oturum_));
    else
        dizi->addWidget(new ShopierSiparisAyarKarti(oturum_, [ben] {
            if (ben)
                QCoro::Task<> t = ben->denetleyici_->yukle();
        }));
    return kaydirilan(siparis);
}

// Opens the detail for the order list and the finance tab alike. The idefix detail gets a callback
// that reads the list again; the Shopier one is opened without any.
void KanalSiparisEkrani::siparisAc(const QString &no) {
    const QPointer<KanalSiparisEkrani> ben(this);
    if (denetleyici_->idefix()) {
        QCoro::Task<> t = idefixSiparisDetayAc(this, oturum_, no, [ben] {
            if (ben)
                QCoro::Task<> y = ben->denetleyici_->yukle();
        });
    } else {
        QCoro::Task<> t = shopierSiparisDetayAc(this, oturum_, no);
    }
}

namespace {

QCoro::Task<> cekimSonucunuGoster(QPointer<KanalSiparisEkrani> ekran) {
    // ekran is used without a test here because the coroutine runs up to its first wait inside the
    // call from cek, while the screen is still there.
    QCoro::Task<std::optional<KanalYazimSonucu>> is = ekran->denetleyici().cek();
    const std::optional<KanalYazimSonucu> s = co_await std::move(is);
    // After the wait the screen may have been closed. An empty result means another operation held
    // the lock, and then nothing is shown.
    if (!ekran || !s)
        co_return;
    if (s->sonuc == KanalSonuc::tamam) {
        dpxBildirim(ekran, s->metin);
        co_return;
    }
    // A refusal is titled "Siparişler çekilemedi". Any other outcome left here is titled "Sonuç
    // belirsiz", because the fetch may have gone through.
    QCoro::Task<> h = dpxHata(ekran,
                              s->sonuc == KanalSonuc::hata ? QStringLiteral("Siparişler çekilemedi")
                                                           : QStringLiteral("Sonuç belirsiz"),
                              s->metin);
    co_await std::move(h);
}

} // namespace

void KanalSiparisEkrani::cek() {
    // The task is dropped at once; the coroutine goes on by itself and holds the screen only
    // through the QPointer made from this.
    QCoro::Task<> t = cekimSonucunuGoster(this);
}

} // namespace tarvix
