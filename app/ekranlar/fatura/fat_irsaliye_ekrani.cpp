/*
 * Shows the incoming or outgoing e-dispatch notes page by page, read-only, with a drawer for one
 * note and links to the web panel for the rest. It watches two providers, the options and the
 * current page; a signal from either leads to ciz, which throws the content away and builds it
 * anew from the members. Page signals pass through degisti first, which separates the page asked
 * for (istenen_) from the one on show (gosterilen_, gosterilenNo_), so that a failed page change
 * keeps the old list. Actions change these members and then watch or reload.
 */
#include "app/ekranlar/fatura/fat_irsaliye_ekrani.h"

#include "app/ekranlar/fatura/fat_hata.h"
#include "app/ekranlar/fatura/fat_kuyruk_parcalari.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/fatura/fat_baslik.h"
#include "app/ekranlar/fatura/fat_belge_servisi.h"
#include "app/ekranlar/fatura/fat_durum.h"
#include "app/ekranlar/fatura/fat_gezinti.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/finans/ortak/fin_cekmece.h"
#include "app/ekranlar/finans/ortak/fin_cip.h"
#include "app/ekranlar/ortak/noktali_birlesik.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/dpx_tablo.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// A missing amount gives a dash, which keeps it apart from an amount of 0.
QString tutarMetni(const FatIrsaliye &i) {
    return i.tutar ? crSayi(*i.tutar, 2) + u' ' + paraSimgesi(i.paraBirimi) : QStringLiteral("—");
}

void temizle(QLayout *l) {
    while (QLayoutItem *o = l->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // Hidden at once, since deleteLater acts only when control is back in the event loop
            // and the old widgets would otherwise show among the new ones. The delay itself is
            // needed: the redraw may have been started by a button among them, whose handler is
            // still running.
            w->hide();
            w->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting it does not delete its widget.
        delete o;
    }
}

} // namespace

// Any direction other than "giden" becomes "gelen", so yon_ holds one of two values and can serve
// as part of the provider's key.
FatIrsaliyeEkrani::FatIrsaliyeEkrani(Kapsayici &oturum, QString yon, QWidget *ust)
    : QWidget(ust), oturum_(oturum),
      yon_(yon == u"giden" ? QStringLiteral("giden") : QStringLiteral("gelen")),
      secenekler_(fatSeceneklerProvider(oturum).izle(0)), dizi_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("fatura-irsaliye"));
    setFocusPolicy(Qt::StrongFocus);
    // The document cache's hourly sweep runs while the screen is shown.
    fatBelgeBakimi(oturum).supurGerekirse();
    dizi_->setContentsMargins(20, 16, 20, 16);
    dizi_->setSpacing(12);
    // Changed options need just a redraw; they do not touch the page state that degisti keeps.
    connect(&secenekler_.sinyal(), &SaglayiciSinyali::degisti, this, &FatIrsaliyeEkrani::ciz);
    // Must come last: it draws at once and needs the layout and the options.
    izle();
}

FatIrsaliyeEkrani::~FatIrsaliyeEkrani() = default;

// The options may name another address for the page; until they have loaded the fixed path serves.
QString FatIrsaliyeEkrani::webYolu() const {
    const auto &s = secenekler_.durum();
    return s.deger ? s.deger->webYolu(QStringLiteral("irsaliye"), QStringLiteral("/faturalar/irsaliye"))
                   : QStringLiteral("/faturalar/irsaliye");
}

// Watches the page named by yon_ and istenen_, replacing the former watch. The direct call of
// degisti handles the state the provider has already, without waiting for a signal.
void FatIrsaliyeEkrani::izle() {
    sayfa_ = fatIrsaliyeProvider(oturum_).izle({yon_, istenen_});
    connect(&sayfa_.sinyal(), &SaglayiciSinyali::degisti, this, &FatIrsaliyeEkrani::degisti);
    degisti();
}

void FatIrsaliyeEkrani::degisti() {
    const auto &d = sayfa_.durum();
    if (d.deger) {
        gosterilen_ = d.deger;
        // Recorded together with the value, so number and content on show belong to each other.
        gosterilenNo_ = istenen_;
    } else if (d.hata && !d.yukleniyor && gosterilen_ && gosterilenNo_ != istenen_) {
        // A page change failed: the page shown stays, the failure is told above it.
        sayfaHatasi_ = d.hata;
        basarisizNo_ = istenen_;
        // With page 2 on show and page 3 failing, basarisizNo_ becomes 3, istenen_ goes back to 2
        // and page 2 is watched again. The nested degisti cannot come here a second time, because
        // both numbers are now equal.
        istenen_ = gosterilenNo_;
        izle();
        // izle has drawn the screen already, and d belongs to the watch it replaced.
        return;
    }
    ciz();
}

void FatIrsaliyeEkrani::sayfayaGit(int sayfa) {
    // Only the lower end is checked here; pages count from 1.
    istenen_ = std::max(1, sayfa);
    sayfaHatasi_ = nullptr;
    izle();
}

void FatIrsaliyeEkrani::yonSec(const QString &yon) {
    yon_ = yon == u"giden" ? QStringLiteral("giden") : QStringLiteral("gelen");
    istenen_ = 1;
    // The page on show belongs to the other direction. Were it kept, the new direction's first
    // load would appear above the old notes. This also runs when the selected chip is pressed
    // again, which starts over at page 1.
    gosterilen_.reset();
    gosterilenNo_ = 1;
    sayfaHatasi_ = nullptr;
    izle();
}

// Repeats what failed: the page that could not be opened if there is one, otherwise the page on
// show. After page 3 failed with page 2 on show, hedef is 3 and differs from istenen_, so the
// second path is taken.
void FatIrsaliyeEkrani::tekrarDene() {
    const int hedef = sayfaHatasi_ ? basarisizNo_ : istenen_;
    if (hedef == istenen_) {
        sayfaHatasi_ = nullptr;
        fatIrsaliyeProvider(oturum_).yenile({yon_, istenen_});
        return;
    }
    // The failed page's entry lives until the next turn of the event loop: watched again while it
    // still holds its failure, it would give that back without asking. Reloaded first, it asks.
    fatIrsaliyeProvider(oturum_).yenile({yon_, hedef});
    sayfayaGit(hedef);
}

void FatIrsaliyeEkrani::yenile() {
    sayfaHatasi_ = nullptr;
    fatTazele(oturum_, true);
    // Drawn directly, so that a page failure just cleared leaves the screen at once and not with
    // the next signal.
    ciz();
}

void FatIrsaliyeEkrani::keyPressEvent(QKeyEvent *olay) {
    // Keys that fatF5Tazele does not take go on to Qt's own handling.
    if (!fatF5Tazele(olay, [this] { yenile(); }))
        QWidget::keyPressEvent(olay);
}

void FatIrsaliyeEkrani::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // Focus is taken after the show event is done, so that F5 reaches keyPressEvent without a
    // click first. With this as context the call is dropped if the screen is gone by then.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

// Builds header, chips, failure line, list and pager from the current state. The order of the
// early returns matters: a failure that rules out the list comes first, then the wait for the
// first page, then the content.
void FatIrsaliyeEkrani::ciz() {
    temizle(dizi_);
    // Both texts describe what is drawn, so they start empty and stay so if their part is not
    // built.
    hataMetni_.clear();
    sayfaMetni_.clear();
    // The buttons' actions check this pointer, as they may be called when the screen no longer
    // exists.
    QPointer<FatIrsaliyeEkrani> ben(this);
    const auto &sec = secenekler_.durum();
    const auto &d = sayfa_.durum();
    const QString web = webYolu();

    // Takes a copy of the path, so the action needs nothing from the screen.
    auto *cek = new DpxDugme({.etiket = QStringLiteral("TYE'den çek"),
                              .simge = Ikon{0xf35d},
                              .eylem = [web] { fatWebdeAc(web); },
                              .ipucu = QStringLiteral("Web panelinde açılır")});
    auto *yenileDugmesi = new DpxDugme({.etiket = QStringLiteral("Yenile"),
                                        .simge = Ikon{0xf2f9},
                                        .eylem =
                                            [ben] {
                                                if (ben)
                                                    ben->yenile();
                                            },
                                        .ipucu = QStringLiteral("Yenile (F5)")});
    dizi_->addWidget(new FatModulBaslik(
        oturum_, {.aktif = QStringLiteral("irsaliye"),
                  .aciklama = QStringLiteral("Gelen ve giden e-İrsaliyeler (salt okunur)."),
                  .eylemler = {cek, yenileDugmesi},
                  .izinler = sec.deger ? sec.deger->izinler : FatIzinler{}}));
    const auto tekrar = [ben] {
        if (ben)
            ben->yenile();
    };
    // Only failures that leave nothing to show fill the card: options that never loaded, a server
    // version below 1, or a list with no page on show. A failure counts once loading has ended, so
    // a retry does not display the old one meanwhile.
    std::exception_ptr kartHatasi;
    if (sec.hata && !sec.yukleniyor && !sec.deger)
        kartHatasi = sec.hata;
    else if (sec.deger && sec.deger->surum < 1)
        kartHatasi =
            std::make_exception_ptr(FatHata(FatHata::kEtkinDegil, std::nullopt, ApiErrorKind::forbidden,
                                            Json::object(), {}, {}, false, true));
    else if (d.hata && !d.yukleniyor && !gosterilen_)
        kartHatasi = d.hata;
    if (kartHatasi) {
        dizi_->addWidget(new FatDurumKarti(kartHatasi, tekrar, web), 1);
        return;
    }
    // Nothing has failed but no page has arrived: the same card is used with a null failure.
    if (!gosterilen_) {
        dizi_->addWidget(new FatDurumKarti(nullptr, tekrar, QStringLiteral("/faturalar")), 1);
        return;
    }
    // The reference holds for the rest of the method, because nothing below assigns gosterilen_;
    // the handlers run later.
    const FatIrsaliyeSayfasi &s = *gosterilen_;
    auto *kaydirma = dpxKaydirmaAlani();
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    kaydirma->viewport()->setAutoFillBackground(false);
    auto *icerik = new QWidget;
    auto *id = dpxDikeyDuzen(icerik, 12);
    kaydirma->setWidget(icerik);
    dizi_->addWidget(kaydirma, 1);

    auto *cipler = new QWidget(icerik);
    auto *cd = dpxYatayDuzen(cipler, 8);
    // Both counts come with the page on show, whichever direction it lists, so the other chip has
    // its number without a second request.
    for (const auto &[anahtar, etiket, sayi] :
         {std::tuple{QStringLiteral("gelen"), QStringLiteral("Gelen"), s.gelen},
          std::tuple{QStringLiteral("giden"), QStringLiteral("Giden"), s.giden}}) {
        const QString a = anahtar;
        auto *cip = new FinCip({.etiket = etiket,
                                .sayi = sayi,
                                .secili = yon_ == a,
                                .dokun =
                                    [ben, a] {
                                        if (ben)
                                            ben->yonSec(a);
                                    }},
                               cipler);
        cip->setObjectName(QStringLiteral("irsaliye-cip-") + a);
        cd->addWidget(cip);
    }
    cd->addStretch(1);
    if (d.yukleniyor)
        cd->addWidget(new DpxDonenSimge(14, mavi600, cipler));
    id->addWidget(cipler);

    // A failed page change takes precedence over a failed refresh, and the text says which one it
    // was: "Sayfa 3 alınamadı" or "Liste tazelenemedi". In both cases the list below is still the
    // last good one.
    std::exception_ptr gosterilecek = sayfaHatasi_;
    if (!gosterilecek && d.hata && !d.yukleniyor)
        gosterilecek = d.hata;
    if (gosterilecek) {
        hataMetni_ = sayfaHatasi_ ? QStringLiteral("Sayfa ") + QString::number(basarisizNo_) +
                                        QStringLiteral(" alınamadı: ") + fatHataMetni(gosterilecek)
                                  : QStringLiteral("Liste tazelenemedi: ") + fatHataMetni(gosterilecek);
        auto *satir = new QWidget(icerik);
        auto *sd = dpxYatayDuzen(satir);
        auto *not_ = new FatNot(hataMetni_, QStringLiteral("hata"), satir);
        not_->setObjectName(QStringLiteral("irsaliye-hata"));
        sd->addWidget(not_, 1);
        auto *td = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = [ben] {
                                     if (ben)
                                         ben->tekrarDene();
                                 }});
        td->setObjectName(QStringLiteral("irsaliye-tekrar"));
        // Disabled while a request runs, so that repeated clicks do not start more.
        td->setEnabled(!d.yukleniyor);
        sd->addWidget(td, 0, Qt::AlignTop);
        id->addWidget(satir);
    }

    QWidget *kart;
    if (s.irsaliyeler.isEmpty()) {
        kart = new DpxKart(new DpxBos(Ikon{0xf0d1}, QStringLiteral("Kayıtlı e-İrsaliye yok")));
    } else {
        auto *kutu = new QWidget;
        auto *kd = dpxDikeyDuzen(kutu);
        // The party column follows the direction: the sender for incoming notes, the recipient for
        // outgoing ones. Its heading here and the cell below test yon_ alike and must change
        // together.
        auto *tablo = new DpxTablo(
            {DpxSutun::esnek(QStringLiteral("İrsaliye No"), 3), DpxSutun::sabit(QStringLiteral("Tarih"), 84),
             DpxSutun::sabit(QStringLiteral("Sevk"), 84),
             DpxSutun::esnek(yon_ == u"gelen" ? QStringLiteral("Gönderen") : QStringLiteral("Alıcı"), 3),
             DpxSutun::esnek(QStringLiteral("Senaryo / Tip"), 2),
             DpxSutun::sabit(QStringLiteral("Durum"), 150),
             DpxSutun::sabit(QStringLiteral("Tutar"), 100, true),
             DpxSutun::sabit(QStringLiteral("Yanıt"), 80)},
            // Whole in what an 1100 px window leaves the screen, the numbers ("IRS2026000087") on
            // one line: the number's share is the party's.
            kFatKuyrukTabloGenisligi, kutu);
        tablo->setObjectName(QStringLiteral("irsaliye-tablo"));
        QList<DpxSatir> satirlar;
        for (const FatIrsaliye &i : s.irsaliyeler) {
            // A note without a number is listed by its id, such as "#87", so the link always has a
            // text to click.
            const QString no = i.irsaliyeNo.isEmpty() ? u'#' + QString::number(i.id) : i.irsaliyeNo;
            // The action holds its own copy of the note, since a refresh may replace the page
            // before the click. Unread notes are set in a heavier weight.
            DpxParca baglanti{DpxParca::Baglanti{
                .metin = no,
                .eylem =
                    [ben, i] {
                        if (ben)
                            ben->cekmece(i);
                    },
                .stil = {.agirlik = i.okundu ? QFont::DemiBold : QFont::Bold, .renk = QColor(mavi600)},
                .ipucu = {}}};
            const FatDurumBilgisi cozum = fatIrsaliyeDurumu(i.durumKodu, i.gibDurumKodu);
            // The resolved label and tone are wrapped as JSON because FatDurumu is built from that
            // form; the pill then looks like those made from a server's status.
            const FatDurumu durum = FatDurumu::json(
                Json{{"etiket", cozum.etiket.toStdString()}, {"ton", cozum.ton.toStdString()}}, i.durumKodu,
                {}, i.gibDurumKodu);
            satirlar << DpxSatir{
                DpxHucre::parca(std::move(baglanti)),
                crTarih(i.tarih),
                i.sevkTarihi.isEmpty() ? QStringLiteral("—") : crTarih(i.sevkTarihi),
                yon_ == u"gelen" ? i.gonderen.ad : i.alici.ad,
                noktaliBirlesik({fatIrsaliyeKodEtiketi(i.senaryo), fatIrsaliyeKodEtiketi(i.tip)}),
                DpxHucre::pill(FatRozet::pill(FatRozet::durum(durum))),
                tutarMetni(i),
                i.yanit ? fatIrsaliyeKodEtiketi(i.yanit->tur) : QStringLiteral("—")};
        }
        tablo->satirlariAyarla(satirlar);
        kd->addWidget(tablo);
        // A size below 1 would break the division on the next line; 50 stands in for it.
        const qint64 boyut = s.sayfaBoyutu < 1 ? 50 : s.sayfaBoyutu;
        // Rounds up: 101 notes at 50 a page give (101 + 49) / 50 = 3 pages, 100 give 2.
        const qint64 sayfaSayisi = s.toplam > 0 ? (s.toplam + boyut - 1) / boyut : 0;
        if (s.toplam > 0 && sayfaSayisi > 1) {
            // While another page loads the text names the one asked for; otherwise it gives the
            // page on show and the number of pages.
            sayfaMetni_ =
                d.yukleniyor && istenen_ != gosterilenNo_
                    ? QStringLiteral("Sayfa ") + QString::number(istenen_) + QStringLiteral(" yükleniyor…")
                    : DpxSayfalama::sayfaMetni(gosterilenNo_, int(sayfaSayisi));
            auto a = DpxSayfalama::Ayar::etiketliHesaptan(
                DpxSayfaHesabi::hesapla(gosterilenNo_, s.toplam, int(boyut)),
                [ben](int n) {
                    if (ben)
                        ben->sayfayaGit(n);
                },
                d.yukleniyor);
            a.sayim = sayfaMetni_;
            a.kenar = QMargins(12, 0, 12, 10);
            auto *pager = new DpxSayfalama(std::move(a), kutu);
            pager->onceki()->setObjectName(QStringLiteral("irsaliye-onceki"));
            pager->sonraki()->setObjectName(QStringLiteral("irsaliye-sonraki"));
            kd->addWidget(pager);
        }
        kart = new DpxKart(kutu);
    }
    kart->setObjectName(QStringLiteral("irsaliye-liste"));
    // Dimmed only while a different page is on its way; a refresh of the same page leaves the list
    // clear and shows just the spinner by the chips.
    if (d.yukleniyor && istenen_ != gosterilenNo_) {
        auto *saydam = new QGraphicsOpacityEffect(kart);
        saydam->setOpacity(0.5);
        kart->setGraphicsEffect(saydam);
    }
    id->addWidget(kart);
    id->addStretch(1);
}

// The note is taken by value because a coroutine can outlive its caller's arguments. Everything is
// built before the co_await and no member is touched after it.
QCoro::Task<> FatIrsaliyeEkrani::cekmece(FatIrsaliye i) {
    auto *icerik = new QWidget;
    auto *d = dpxDikeyDuzen(icerik, 6);
    // Captures by reference, which is sound here because it is called only before the coroutine
    // suspends.
    const auto kv = [&](const QString &e, const QString &v) {
        d->addWidget(new FatKv(e, v, nullptr, false, icerik));
    };
    kv(QStringLiteral("Tarih"), crTarih(i.tarih));
    // Missing values are passed as empty text, not as the dash the table uses.
    kv(QStringLiteral("Sevk tarihi"), i.sevkTarihi.isEmpty() ? QString() : crTarih(i.sevkTarihi));
    kv(QStringLiteral("Gönderen"), i.gonderen.ad);
    kv(QStringLiteral("Gönderen VKN"), i.gonderen.vkn);
    kv(QStringLiteral("Alıcı"), i.alici.ad);
    kv(QStringLiteral("Alıcı VKN"), i.alici.vkn);
    kv(QStringLiteral("Senaryo"), fatIrsaliyeKodEtiketi(i.senaryo));
    kv(QStringLiteral("Tip"), fatIrsaliyeKodEtiketi(i.tip));
    kv(QStringLiteral("Durum"), fatIrsaliyeDurumu(i.durumKodu, i.gibDurumKodu).etiket);
    kv(QStringLiteral("Tutar"), i.tutar ? crPara(*i.tutar, i.paraBirimi) : QString());
    kv(QStringLiteral("UUID"), i.uuid);
    kv(QStringLiteral("Zarf"), i.zarf);
    kv(QStringLiteral("Okundu"), i.okundu ? QStringLiteral("Evet") : QStringLiteral("Hayır"));
    if (i.yanit) {
        auto *cizgi = new QFrame(icerik);
        cizgi->setFrameShape(QFrame::HLine);
        cizgi->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(gri200)));
        d->addWidget(cizgi);
        kv(QStringLiteral("Yanıt"), fatIrsaliyeKodEtiketi(i.yanit->tur));
        kv(QStringLiteral("Yanıt notu"), i.yanit->notu);
        kv(QStringLiteral("Yanıt tarihi"), crTarihSaat(i.yanit->tarih));
    }
    d->addWidget(new FatNot(
        QStringLiteral("e-İrsaliye yanıtı resmî belgedir; yanıtlama masaüstünde sonraki fazda (web'de "
                       "yapılır)."),
        QStringLiteral("bilgi"), icerik));
    QList<QWidget *> dugmeler;
    const QString web = webYolu();
    // Goes by the note's own direction rather than yon_. Only an incoming note without an answer
    // can be answered, and that happens in the web panel.
    if (i.yon == u"gelen" && !i.yanit) {
        auto *yanitla = new DpxDugme(
            {.etiket = QStringLiteral("Yanıtla — web'de"), .simge = Ikon{0xf35d}, .eylem = [web] {
                 fatWebdeAc(web);
             }});
        yanitla->setObjectName(QStringLiteral("irsaliye-yanitla"));
        dugmeler << yanitla;
    }
    auto *kapat = new DpxDugme({.etiket = QStringLiteral("Kapat")});
    QPointer<DpxDugme> kp = kapat;
    // The action is set after construction because it needs the button itself, through which the
    // dialog to close is found. The guarded pointer covers a button already deleted.
    kapat->setEylem([kp] {
        if (kp)
            dpxDiyalogKapat(kp);
    });
    dugmeler << kapat;
    // As in the table, the id replaces a missing number in the title.
    auto *govde = new FinCekmeceGovde({.baslik = i.irsaliyeNo.isEmpty()
                                                     ? QStringLiteral("e-İrsaliye #") + QString::number(i.id)
                                                     : i.irsaliyeNo,
                                       .altBaslik = i.yon == u"gelen" ? QStringLiteral("Gelen e-İrsaliye")
                                                                      : QStringLiteral("Giden e-İrsaliye"),
                                       .icerik = icerik,
                                       .dugmeler = dugmeler});
    govde->setObjectName(QStringLiteral("irsaliye-cekmece"));
    co_await finCekmece(this, govde, 460);
}

} // namespace tarvix
