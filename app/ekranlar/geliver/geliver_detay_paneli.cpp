/*
 * Shows one shipment and rebuilds its widgets whenever state changes. The constructor lays out a
 * header, a progress line and a scroll area, and the first show starts yukle, which fetches the
 * detail. Everything visible is redrawn by yenile from detay_, the row passed in ayar_, hataMetni_
 * and the two flags yukleniyor_ and calisiyor_, so code that changes these calls yenile
 * afterwards. The cancel and purchase coroutines ask for confirmation first, then tell the owner
 * through ayar_.degisti and load again. Since the panel can be destroyed while a coroutine waits,
 * each one holds a QPointer to it and tests that before touching members.
 */
#include "app/ekranlar/geliver/geliver_detay_paneli.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/geliver/geliver_istemci.h"
#include "app/ekranlar/geliver/geliver_ortak.h"
#include "app/ekranlar/geliver/geliver_satin_al_onayi.h"
#include "app/ekranlar/geliver/gl_okuyucu.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Adds a titled section to d and hands back its empty inner layout, which the caller fills later.
// The closing 8 pixel gap is added to d after that layout, so it stays below rows that do not
// exist yet.
QVBoxLayout *bolum(QVBoxLayout *d, const QString &baslik) {
    d->addSpacing(4);
    d->addWidget(glSarYazi(buyukHarf(baslik), 11, QFont::Bold, P::gri500));
    auto *b = new QVBoxLayout;
    b->setSpacing(0);
    d->addLayout(b);
    d->addSpacing(8);
    return b;
}

} // namespace

QString glSiparisRotasi(const QString &siparisRef) {
    // The reference is percent-encoded so that characters with a meaning in a query cannot split
    // it: "A&B 1" becomes "A%26B%201" and stays one value of "no".
    return QStringLiteral("/eticaret/site/siparisler/goruntule?no=") +
           QString::fromUtf8(QUrl::toPercentEncoding(siparisRef));
}

GlDetayPaneli::GlDetayPaneli(Kapsayici &oturum, Ayar ayar, QWidget *ust)
    : QWidget(ust), oturum_(&oturum), istemci_(&geliverIstemciProvider(oturum)), ayar_(std::move(ayar)) {
    setObjectName(QStringLiteral("glDetayPaneli"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute. The
    // selector below names the object, so the border and radius do not spread to the child
    // widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("QWidget#glDetayPaneli { background: %1; border: 1px solid %2; border-radius: 14px; }")
            .arg(Tema::stilRengi(P::beyaz), Tema::stilRengi(Tema::kartKenari)));
    auto *d = dpxDikeyDuzen(this, 0);
    auto *ust_ = new QWidget;
    // Gives the header its horizontal layout, still empty. The cast to QHBoxLayout in yenile
    // relies on this layout being there.
    dpxYatayDuzen(ust_, 8, {16, 12, 10, 10});
    d->addWidget(ust_);
    baslik_ = ust_;
    ilerleme_ = dpxMesgulCizgisi(2);
    d->addWidget(ilerleme_);
    auto *kaydirma = dpxKaydirmaAlani();
    auto *ic = new QWidget;
    govdeYeri_ = new QVBoxLayout(ic);
    govdeYeri_->setContentsMargins(16, 10, 16, 16);
    kaydirma->setWidget(ic);
    d->addWidget(kaydirma, 1);
    // Draws a first state before any request: the row from the list if ayar_ carries one,
    // otherwise the loading card.
    yenile();
}

void GlDetayPaneli::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    // The detail is requested on the first show and not on construction. Hiding and showing the
    // panel again keeps the data it has; failures reach the user through hataMetni_, so the task
    // is not awaited here.
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        yukle();
    }
}

std::optional<GlSatir> GlDetayPaneli::gosterilen() const {
    // The loaded detail wins over the row handed in by the list, which may be older. The result is
    // empty while neither exists, and callers must test for that.
    if (detay_)
        return detay_->satir;
    return ayar_.satir;
}

// Loads the detail and redraws before and after the request. With tazele set, a successful load
// also notifies the owner and shows a message; a plain load does neither, which lets iptalEt and
// teklifSec finish with yukle() without a second notification.
QCoro::Task<> GlDetayPaneli::yukle(bool tazele) {
    QPointer<GlDetayPaneli> ben(this);
    // Numbers the loads so that the latest one wins. If load 1 is still waiting when load 2
    // starts, nesil_ becomes 2; load 1 then resumes with nesil 1, sees the difference and leaves
    // without overwriting newer data or clearing the flag.
    const quint64 nesil = ++nesil_;
    yukleniyor_ = true;
    hataMetni_.clear();
    yenile();
    GeliverIstemci *istemci = istemci_;
    // A copy in the coroutine frame, so the id stays valid during the request even if the panel
    // and its ayar_ are gone.
    const QString id = ayar_.id;
    try {
        GlDetay d = co_await istemci->gonderi(id, tazele);
        // The pointer is tested first because nesil_ is a member and cannot be read once the panel
        // is destroyed.
        if (!ben || nesil != nesil_)
            co_return;
        detay_ = std::move(d);
        yukleniyor_ = false;
        yenile();
        if (tazele) {
            if (ayar_.degisti)
                ayar_.degisti();
            dpxBildirim(this, QStringLiteral("Gönderi Geliver'dan tazelendi"));
        }
    } catch (const std::exception &e) {
        // A late failure of an overtaken load is dropped too, so it cannot put an error over the
        // result of the newer one.
        if (!ben || nesil != nesil_)
            co_return;
        yukleniyor_ = false;
        // detay_ is left untouched, so after a failed refresh the earlier data stays visible with
        // the error as a band above it.
        hataMetni_ = glHataMetni(e);
        yenile();
    }
}

// Cancels the draft after a confirmation. The row is copied at the start, so the id that was shown
// in the question is the one sent, even if the detail is reloaded while the dialog is open.
QCoro::Task<> GlDetayPaneli::iptalEt() {
    const std::optional<GlSatir> r = gosterilen();
    if (!r)
        co_return;
    QPointer<GlDetayPaneli> ben(this);
    DpxOnayAyari ayar;
    ayar.metin = QStringLiteral("Teklifi satın alınmamış taslak Geliver'dan silinir. Bu işlem ücretsizdir.");
    ayar.maddeler = {QStringLiteral("Alıcı: ") + (r->alici.isEmpty() ? QStringLiteral("—") : r->alici),
                     QStringLiteral("Gönderi: ") + r->providerId};
    ayar.tehlike = true;
    const bool evet = co_await dpxOnay(this, QStringLiteral("Taslak gönderi iptal edilsin mi?"),
                                       QStringLiteral("Taslağı iptal et"), ayar);
    // Leaves on a refusal, and also when the panel was destroyed while the question was open.
    if (!evet || !ben)
        co_return;
    // Redrawing with calisiyor_ set shows the progress line and builds the refresh and cancel
    // buttons without an action, so a second cancellation cannot be started from them.
    calisiyor_ = true;
    yenile();
    GeliverIstemci *istemci = istemci_;
    // The error text is stored and shown further down because C++ does not allow co_await inside a
    // catch block, and the error dialog has to be awaited.
    QString hataMetni;
    bool tamam = false;
    try {
        co_await istemci->iptal(r->providerId);
        tamam = true;
    } catch (const std::exception &e) {
        hataMetni = glHataMetni(e);
    }
    if (!ben)
        co_return;
    if (tamam) {
        dpxBildirim(this, QStringLiteral("Taslak gönderi iptal edildi"));
        if (ayar_.degisti)
            ayar_.degisti();
        // Cleared before yukle, whose own redraws then depend on yukleniyor_ alone; the buttons
        // get their actions back when that load ends.
        calisiyor_ = false;
        co_await yukle();
    } else {
        // The busy state ends before the dialog opens, so the progress line does not keep running
        // behind the error message.
        calisiyor_ = false;
        yenile();
        co_await dpxHata(this, QStringLiteral("Taslak iptal edilemedi"), hataMetni);
    }
    if (ben && calisiyor_) {
        calisiyor_ = false;
        yenile();
    }
}

// Hands the chosen offer to the purchase confirmation and reacts to its result. The offer is taken
// by value because the detail that held it can be replaced while the confirmation is open.
QCoro::Task<> GlDetayPaneli::teklifSec(GlTeklif teklif) {
    const std::optional<GlSatir> r = gosterilen();
    if (!r)
        co_return;
    QPointer<GlDetayPaneli> ben(this);
    // Gathers what the confirmation works with. The order reference falls back to orderNo when the
    // shipment has no siparisRef.
    GlSatinAlGirdisi g{.gonderiId = r->providerId,
                       .teklif = std::move(teklif),
                       .alici = r->alici,
                       .yer = r->sehir,
                       .siparisRef = r->siparisRef.isEmpty() ? r->orderNo : r->siparisRef};
    const std::optional<GlSatinAlmaSonucu> s = co_await glSatinAlOnayi(this, *oturum_, std::move(g));
    // An empty result means there is no purchase to report, so neither the owner nor the detail is
    // refreshed.
    if (!s || !ben)
        co_return;
    // Joins the parts that are filled in: carrier and tracking code give "carrier · code", while a
    // missing code leaves the carrier without a dangling separator.
    QStringList alt;
    for (const QString &p : {s->firma, s->takipKodu})
        if (!p.isEmpty())
            alt << p;
    dpxBildirim(this,
                s->zatenAlinmis ? QStringLiteral("Gönderi zaten satın alınmıştı")
                                : QStringLiteral("Gönderi oluşturuldu"),
                {.alt = alt.join(QStringLiteral(" · "))});
    if (ayar_.degisti)
        ayar_.degisti();
    co_await yukle();
}

// Rebuilds header and body from the current state. It creates new widgets on each call, so no
// pointer to a button or label inside them may be kept across a call.
void GlDetayPaneli::yenile() {
    const std::optional<GlSatir> r = gosterilen();
    // Header: box, the recipient, the group, close.
    auto *ud = static_cast<QHBoxLayout *>(baslik_->layout());
    // takeAt hands over the layout item but not its widget, so both have to be deleted; otherwise
    // the old header widgets would remain children of the header.
    while (QLayoutItem *o = ud->takeAt(0)) {
        delete o->widget();
        delete o;
    }
    ud->addWidget(new IkonEtiketi(Ikon{0xF466, IkonStili::Dolu}, 14, QColor::fromRgba(P::mavi600)));
    QLabel *ad =
        glSarYazi(r && !r->alici.isEmpty() ? r->alici : QStringLiteral("Gönderi"), 14.4, QFont::Bold);
    ad->setWordWrap(false);
    ud->addWidget(ad, 1);
    if (r)
        ud->addWidget(new DpxPill(glGrupPill(r->grup, r->grupAdi)));
    auto *kapat = new DpxDugme({.simge = Ikon{0xF00D, IkonStili::Dolu}, .ipucu = QStringLiteral("Kapat")});
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setEylem(ayar_.kapat);
    ud->addWidget(kapat);
    ilerleme_->setVisible(yukleniyor_ || calisiyor_);

    // The old body may hold the button whose click led here, so it is hidden at once and deleted
    // later from the event loop, after that handler has returned.
    if (govde_) {
        govde_->hide();
        govde_->deleteLater();
    }
    // The full-size error card is used when there is no row to show at all. With a row present,
    // icerik shows the same text as a band and the data stays readable.
    if (!r && !hataMetni_.isEmpty()) {
        QPointer<GlDetayPaneli> ben(this);
        govde_ = DpxDurumKarti::hata(
            hataMetni_,
            [ben] {
                if (ben)
                    ben->yukle();
            },
            DpxDurumKarti::Cerceve::yok);
    } else if (!r) {
        govde_ = DpxDurumKarti::yukleniyor(DpxDurumKarti::Cerceve::yok);
    } else {
        govde_ = icerik(*r);
    }
    govdeYeri_->addWidget(govde_);
}

// Builds the body from the row r and, where present, detay_. Before the first load ends, the
// buttons, bands and the shipment section can already appear from r, while the sections that need
// detay_ are left out.
QWidget *GlDetayPaneli::icerik(const GlSatir &r) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 6);
    QPointer<GlDetayPaneli> ben(this);

    auto *dugmeler = new QWidget;
    // A wrapping layout, because the number of buttons varies with the row and the permissions.
    auto *sd = new SarmaliDuzen(6, 6, false, dugmeler);
    if (r.etiketVar()) {
        auto *b = new DpxDugme(
            {.etiket = QStringLiteral("Etiketi aç"),
             .simge = Ikon{0xF02F, IkonStili::Dolu},
             .birincil = true,
             .ipucu = QStringLiteral("Kargo etiketi varsayılan tarayıcıda / PDF görüntüleyicide açılır")});
        b->setObjectName(QStringLiteral("etiketiAc"));
        // The handler keeps its own copy of the address, since r is a reference that is not valid
        // after this call.
        const QString url = r.etiketUrl;
        b->setEylem([ben, url] {
            if (ben)
                glDisAc(ben, url);
        });
        sd->addWidget(b);
    }
    // The button appears for an address that starts with "http"; an empty or different text leaves
    // it out.
    if (r.takipUrl.startsWith(QLatin1String("http"))) {
        auto *b =
            new DpxDugme({.etiket = QStringLiteral("Takip sayfası"), .simge = Ikon{0xF35D, IkonStili::Dolu}});
        const QString url = r.takipUrl;
        b->setEylem([ben, url] {
            if (ben)
                glDisAc(ben, url);
        });
        sd->addWidget(b);
    }
    if (!r.siparisRef.isEmpty()) {
        auto *b =
            new DpxDugme({.etiket = QStringLiteral("Siparişe git"), .simge = Ikon{0xF07A, IkonStili::Dolu}});
        // Route, session pointer and close callback are all copied, so the handler does not need
        // the panel after kapat has closed it. Closing comes first, then the navigation.
        const QString rota = glSiparisRotasi(r.siparisRef);
        Kapsayici *o = oturum_;
        std::function<void()> kapat = ayar_.kapat;
        b->setEylem([o, rota, kapat] {
            if (kapat)
                kapat();
            ekranaGit(*o, rota);
        });
        sd->addWidget(b);
    }
    auto *tazele = new DpxDugme(
        {.etiket = QStringLiteral("Geliver'dan tazele"), .simge = Ikon{0xF021, IkonStili::Dolu}});
    tazele->setObjectName(QStringLiteral("tazele"));
    // No action is attached while a load or a cancellation runs. The redraw at the end of that
    // work builds the button again, with its action.
    if (!yukleniyor_ && !calisiyor_)
        tazele->setEylem([ben] {
            if (ben)
                ben->yukle(true);
        });
    sd->addWidget(tazele);
    // Needs both a shipment marked as cancellable and the edit permission; otherwise the button is
    // left out altogether.
    if (r.iptalEdilebilir && ayar_.yetki.duzenle) {
        auto *b = new DpxDugme(
            {.etiket = QStringLiteral("Taslağı iptal et"), .simge = Ikon{0xF00D, IkonStili::Dolu}});
        b->setObjectName(QStringLiteral("taslagiIptal"));
        if (!calisiyor_)
            b->setEylem([ben] {
                if (ben)
                    ben->iptalEt();
            });
        sd->addWidget(b);
    }
    d->addWidget(dugmeler);

    if (!hataMetni_.isEmpty())
        d->addWidget(new GlBant(GlBantTuru::tehlike, hataMetni_));
    // Explains to the user why a shipment in this group has no cancellation here.
    if (r.grup == u"kod")
        d->addWidget(new GlBant(
            GlBantTuru::bilgi,
            QStringLiteral("Satın alınmış gönderinin iptali masaüstünde kapalı (Geliver ücret iadesi "
                           "teyit ediliyor). Gerekirse Geliver panelinden işlem yapın.")));
    if (r.grup == u"sorunlu" && !r.hataMesaj.isEmpty())
        d->addWidget(new GlBant(GlBantTuru::tehlike, r.hataMesaj));

    QVBoxLayout *b = bolum(d, QStringLiteral("Gönderi"));
    b->addWidget(glBilgiSatiri(QStringLiteral("Gönderi ID"), r.providerId));
    b->addWidget(glBilgiSatiri(QStringLiteral("Sipariş"), r.siparisRef.isEmpty() ? r.orderNo : r.siparisRef));
    b->addWidget(glBilgiSatiri(QStringLiteral("Kargo firması"), r.firma));
    b->addWidget(glBilgiSatiri(QStringLiteral("Takip kodu"), r.takipKodu));
    b->addWidget(glBilgiSatiri(QStringLiteral("Barkod"), r.barkod));
    // The raw code is added when it says something different: "Teslim edildi" with DELIVERED gives
    // "Teslim edildi (DELIVERED)". With an empty name the text would start with a space, which
    // trimmed() removes.
    QString durum = r.durumAd;
    if (!r.statusCode.isEmpty() && r.statusCode != r.durumAd)
        durum += QStringLiteral(" (") + r.statusCode + u')';
    b->addWidget(glBilgiSatiri(QStringLiteral("Durum"), durum.trimmed()));
    if (!r.takipDetay.isEmpty())
        b->addWidget(glBilgiSatiri(QStringLiteral("Takip ayrıntısı"), r.takipDetay));
    b->addWidget(glBilgiSatiri(QStringLiteral("Tutar"), glTutar(r.tutar), true));
    if (r.iade)
        b->addWidget(glBilgiSatiri(QStringLiteral("İade"), QStringLiteral("Evet — gönderi iade sürecinde")));
    b->addWidget(glBilgiSatiri(QStringLiteral("Oluşturma"), glTarihSaat(r.olusturma)));
    b->addWidget(glBilgiSatiri(QStringLiteral("Son senkron"), glTarihSaat(r.senkron)));

    // Address, phone or e-mail opens this section. The city comes from the row and is listed
    // inside, but a city alone does not open it.
    if (detay_ && (!detay_->adres.isEmpty() || !detay_->telefon.isEmpty() || !detay_->eposta.isEmpty())) {
        QVBoxLayout *a = bolum(d, QStringLiteral("Alıcı"));
        const std::pair<QString, QString> satirlar[] = {{QStringLiteral("Adres"), detay_->adres},
                                                        {QStringLiteral("Şehir"), r.sehir},
                                                        {QStringLiteral("Telefon"), detay_->telefon},
                                                        {QStringLiteral("E-posta"), detay_->eposta}};
        for (const auto &[e, v] : satirlar)
            if (!v.isEmpty())
                a->addWidget(glBilgiSatiri(e, v));
    }
    // Offers are listed while the shipment can still be cancelled, so they are gone once a reload
    // brings a row without that mark.
    if (detay_ && !detay_->teklifler.isEmpty() && r.iptalEdilebilir) {
        QVBoxLayout *t = bolum(d, QStringLiteral("Teklifler (taslak)"));
        t->addWidget(new GlBant(
            GlBantTuru::uyari,
            QStringLiteral("\"Seç\" tutarı gösteren ayrı bir onay penceresi açar; onaylarsanız Geliver "
                           "bakiyenizden düşer."),
            QStringLiteral("Teklif seçmek ücretlidir.")));
        t->addSpacing(8);
        if (!ayar_.yetki.satinAl) {
            t->addWidget(new GlBant(GlBantTuru::bilgi, QStringLiteral("Teklif satın alma yetkiniz yok.")));
            t->addSpacing(8);
        }
        // Offers remain visible without the purchase permission or during other work, but the
        // cards are then told that they cannot be chosen.
        const bool secilebilir = ayar_.yetki.satinAl && !calisiyor_ && !yukleniyor_;
        for (const GlTeklif &teklif : detay_->teklifler) {
            // The first callback holds a copy of the offer, because the list in detay_ is replaced
            // on reload. The second takes the top-up address from a summary built out of an empty
            // JSON object, so the panel needs no loaded summary for it.
            auto *kart = new GlTeklifKarti(
                teklif, std::nullopt, secilebilir,
                [ben, teklif] {
                    if (ben)
                        ben->teklifSec(teklif);
                },
                [ben] {
                    if (ben)
                        glDisAc(ben, GlOzet::json(Json::object()).bakiyeYukleUrl);
                });
            t->addWidget(kart);
            t->addSpacing(8);
        }
    }
    if (detay_ && detay_->teklif) {
        QVBoxLayout *s = bolum(d, QStringLiteral("Satın alınan teklif"));
        s->addWidget(glBilgiSatiri(QStringLiteral("Kargo"), detay_->teklif->firmaServis()));
        // A total of zero leaves out the paid amount rather than showing a payment of nothing.
        if (detay_->teklif->toplam > 0)
            s->addWidget(glBilgiSatiri(QStringLiteral("Ödenen"),
                                       glTutar(detay_->teklif->toplam, detay_->teklif->para), true));
    }
    if (detay_ && !detay_->urunler.isEmpty()) {
        QVBoxLayout *u = bolum(d, QStringLiteral("Ürünler"));
        for (const GlUrun &urun : detay_->urunler) {
            auto *satir = new QHBoxLayout;
            satir->addWidget(
                glSarYazi(urun.sku.isEmpty() ? urun.ad : urun.ad + QStringLiteral(" · ") + urun.sku, 12.4),
                1);
            satir->addWidget(glSarYazi(QStringLiteral("×%1").arg(urun.adet), 12.4, QFont::Bold));
            u->addLayout(satir);
        }
    }
    if (detay_ && !detay_->olaylar.isEmpty()) {
        QVBoxLayout *o = bolum(d, QStringLiteral("Takip olayları"));
        // Events are drawn in the order in which detay_ holds them. The first gets the blue dot
        // and bold text, the rest are grey and lighter.
        for (int i = 0; i < detay_->olaylar.size(); ++i) {
            const GlTakipOlayi &olay = detay_->olaylar[i];
            QStringList ust;
            for (const QString &p : {olay.kod, olay.aciklama})
                if (!p.isEmpty())
                    ust << p;
            // A dash from glTarihSaat counts as no time and is skipped, so an event with just a
            // place reads "İzmir" and not "— · İzmir".
            QStringList alt;
            for (const QString &p : {glTarihSaat(olay.zaman), olay.konum})
                if (!p.isEmpty() && p != u"—")
                    alt << p;
            auto *satir = new QHBoxLayout;
            satir->setSpacing(10);
            auto *nokta = new QLabel;
            nokta->setFixedSize(9, 9);
            nokta->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                                     .arg(Tema::stilRengi(i == 0 ? P::mavi600 : P::gri300)));
            satir->addWidget(nokta, 0, Qt::AlignTop);
            auto *metin = new QVBoxLayout;
            metin->setSpacing(1);
            metin->addWidget(
                glSarYazi(ust.join(QStringLiteral(" — ")), 12.4, i == 0 ? QFont::Bold : QFont::Medium));
            metin->addWidget(glSarYazi(alt.join(QStringLiteral(" · ")), 11.2, QFont::Normal, P::gri500));
            satir->addLayout(metin, 1);
            o->addLayout(satir);
            o->addSpacing(6);
        }
    }
    if (detay_ && !detay_->hamDurum.isEmpty()) {
        QLabel *ham =
            glSarYazi(QStringLiteral("Ham durum: ") + detay_->hamDurum, 11, QFont::Normal, P::gri400);
        // Lets the raw status be selected with the mouse and copied.
        ham->setTextInteractionFlags(Qt::TextSelectableByMouse);
        d->addWidget(ham);
    }
    // Takes up the spare height, so short content stays at the top.
    d->addStretch(1);
    return w;
}

} // namespace tarvix
