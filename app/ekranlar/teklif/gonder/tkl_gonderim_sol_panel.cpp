/*
 * Builds the left side of the send centre once, then keeps it in step with the flow object. Input
 * goes from a widget's callback into the flow or out through an action; yenile goes the other way
 * and writes the flow and the gate's verdict back into the widgets. Subject, phone and message
 * texts are the exception: only metinleriAl refills them. Recipient chips and banners are rebuilt
 * only when what they show has changed. The flow is held by plain pointer and used by the
 * callbacks, so it must outlive the panel's use.
 */
#include "app/ekranlar/teklif/gonder/tkl_gonderim_sol_panel.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/gonder/teklif_gonderim_akisi.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_mini_secim.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

constexpr Ikon kUcak{0xf1d8};
constexpr Ikon kBaglanti{0xf0c1};

// A multi-line input between two line counts, growing with its text.
QPlainTextEdit *cokSatirli(int enAz, int enCok, QWidget *ust) {
    auto *a = new QPlainTextEdit(ust);
    a->setTabChangesFocus(true);
    a->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                       "padding: 4px; }")
            .arg(Tema::stilRengi(Tema::Palet::beyaz), Tema::stilRengi(Tema::Palet::gri300)));
    // The plain-text layout counts the document's height in lines, wrapped ones included.
    const auto boy = [a, enAz, enCok] {
        const int satir = a->fontMetrics().lineSpacing();
        // The line count is held between enAz and enCok: with 5 and 12, an empty text still gets 5
        // lines, 8 lines get 8, and 20 lines get 12 with the rest reached by scrolling.
        const int n =
            std::clamp(int(std::ceil(a->document()->documentLayout()->documentSize().height())), enAz, enCok);
        // Line count times line spacing, plus the document margin and the frame on both sides and
        // a fixed 10. With a spacing of 16, a margin of 4 and a frame of 1, five lines give 80 + 8
        // + 2 + 10 = 100 pixels.
        const int yukseklik = n * satir + int(2 * a->document()->documentMargin()) + 2 * a->frameWidth() + 10;
        // Setting a height can cause a new layout and so call this again; skipping an unchanged
        // value ends that loop. The minimum is compared too, because a widget may happen to have
        // the right height without being fixed to it.
        if (a->height() != yukseklik || a->minimumHeight() != yukseklik)
            a->setFixedHeight(yukseklik);
    };
    // Wrapping changes the document size without changing the text, for instance when the panel
    // gets narrower, so the layout's signal is needed besides textChanged. The input is the
    // context object of both connections, so they end with it.
    QObject::connect(a->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, a,
                     boy);
    QObject::connect(a, &QPlainTextEdit::textChanged, a, boy);
    boy();
    return a;
}

QLabel *griMetin(const QString &metin, QWidget *ust) {
    QLabel *l = dpxDuzEtiket(metin, ust);
    l->setWordWrap(true);
    l->setFont(dpxYazi(12));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    return l;
}

// Returns a page without a parent and hands its layout out through dizi. The stacked widget takes
// ownership once the page is added to it.
QWidget *sayfa(QVBoxLayout *&dizi) {
    auto *w = new QWidget;
    dizi = dpxDikeyDuzen(w, 12);
    return w;
}

// A recipient: the address and its small delete cross.
class Cip : public QWidget {
public:
    Cip(const QString &adres, std::function<void()> sil, QWidget *ust) : QWidget(ust) {
        auto *d = dpxYatayDuzen(this, 6, {10, 3, 6, 3});
        QLabel *l = dpxDuzEtiket(adres, this);
        l->setFont(dpxYazi(12));
        d->addWidget(l);
        auto *x =
            new TklSimgeDugme(Ikon{0xf00d}, QStringLiteral("Kaldır"), std::move(sil), std::nullopt, 10, this);
        x->setObjectName(QStringLiteral("tk-alici-sil"));
        d->addWidget(x);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor::fromRgba(Tema::Palet::mavi200), 1));
        p.setBrush(QColor::fromRgba(Tema::Palet::mavi50));
        // The half pixel inset keeps the one pixel outline inside the widget, where it would
        // otherwise be cut at the edges. Half the height as radius gives round ends: a chip 25
        // pixels high draws a 24 pixel shape with a radius of 12.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
};

} // namespace

TklGonderimSolPaneli::TklGonderimSolPaneli(TeklifGonderimAkisi *akis, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), akis_(akis), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("tk-sol-panel"));
    auto *dizi = dpxDikeyDuzen(this, 14, {16, 14, 16, 14});
    TeklifGonderimAkisi *a = akis_;
    kanal_ = new DpxMiniSecim<int>(
        akis_->kanal,
        {{TeklifGonderimAkisi::Eposta, QStringLiteral("E-posta")},
         {TeklifGonderimAkisi::Whatsapp, QStringLiteral("WhatsApp")},
         {TeklifGonderimAkisi::Baglanti, QStringLiteral("Güvenli bağlantı")}},
        [a](const int &k) { a->kanalSec(k); }, this);
    kanal_->setObjectName(QStringLiteral("tk-kanal"));
    dizi->addWidget(kanal_, 0, Qt::AlignLeft);

    // yenile uses the flow's channel number as the page index, so the order in which the pages are
    // added, e-mail, WhatsApp, link, must match the channel values. A page inserted in between
    // would shift the ones after it.
    sayfalar_ = new QStackedWidget(this);
    // Used by the recipient entry and the phone field, which report each edit after storing it in
    // the flow. Subject and message texts are stored without a report. The action may be unset,
    // hence the test, as with the other actions.
    const auto formDegisti = [this] {
        if (eylemler_.formDegisti)
            eylemler_.formDegisti();
    };
    // E-mail.
    QVBoxLayout *e = nullptr;
    QWidget *eposta = sayfa(e);
    auto *alicilar = new QWidget(eposta);
    auto *ad = dpxDikeyDuzen(alicilar, 6);
    cipler_ = new QWidget(alicilar);
    cipler_->setObjectName(QStringLiteral("tk-alicilar"));
    auto *sarmal = new SarmaliDuzen(6, 6, false, cipler_);
    sarmal->setContentsMargins(0, 0, 0, 0);
    ad->addWidget(cipler_);
    aliciGirdi_ = new DpxGirdi({.ipucu = QStringLiteral("satinalma@firma.com.tr — Enter ile ekleyin"),
                                .degisti =
                                    [a, formDegisti](const QString &t) {
                                        a->aliciGirdisi = t;
                                        formDegisti();
                                    },
                                .enter =
                                    [a, this] {
                                        // aliciEkle works on the text stored in the flow and may
                                        // change it, so the field is refilled afterwards with
                                        // whatever is left there.
                                        a->aliciEkle();
                                        aliciGirdi_->setMetin(a->aliciGirdisi);
                                    }},
                               alicilar);
    aliciGirdi_->setObjectName(QStringLiteral("tk-alici-girdisi"));
    ad->addWidget(aliciGirdi_);
    e->addWidget(new DpxAlan(QStringLiteral("Alıcılar"), true, alicilar, {}, eposta));
    konu_ = new DpxGirdi({.degisti =
                              [a](const QString &t) {
                                  a->konu = t;
                              }},
                         eposta);
    konu_->setObjectName(QStringLiteral("tk-konu"));
    e->addWidget(new DpxAlan(QStringLiteral("Konu"), false, konu_, {}, eposta));
    mesaj_ = cokSatirli(5, 12, eposta);
    mesaj_->setObjectName(QStringLiteral("tk-mesaj"));
    // The editor's signal carries no text, so the whole content is read back on each change. The
    // flow's copy is thus current at any moment, and sending needs no separate collecting step.
    connect(mesaj_, &QPlainTextEdit::textChanged, this, [this, a] { a->mesaj = mesaj_->toPlainText(); });
    e->addWidget(new DpxAlan(QStringLiteral("Mesaj"), false, mesaj_,
                             QStringLiteral("{{link}} yerine güvenli bağlantı konur."), eposta));
    e->addStretch(1);
    sayfalar_->addWidget(eposta);
    // WhatsApp.
    QVBoxLayout *w = nullptr;
    QWidget *wa = sayfa(w);
    telefon_ = new DpxGirdi({.ipucu = QStringLiteral("05xx xxx xx xx"),
                             .degisti =
                                 [a, formDegisti](const QString &t) {
                                     a->telefon = t;
                                     formDegisti();
                                 }},
                            wa);
    telefon_->setObjectName(QStringLiteral("tk-telefon"));
    w->addWidget(new DpxAlan(QStringLiteral("Telefon"), true, telefon_, {}, wa));
    waMesaj_ = cokSatirli(4, 10, wa);
    waMesaj_->setObjectName(QStringLiteral("tk-wa-mesaj"));
    connect(waMesaj_, &QPlainTextEdit::textChanged, this,
            [this, a] { a->waMesaj = waMesaj_->toPlainText(); });
    w->addWidget(new DpxAlan(QStringLiteral("Mesaj"), false, waMesaj_,
                             QStringLiteral("Mesaj WhatsApp'ta açılır; göndermeyi siz yaparsınız, ardından "
                                            "\"Gönderdim\" ile işaretleyin."),
                             wa));
    w->addStretch(1);
    sayfalar_->addWidget(wa);
    // Secure link.
    QVBoxLayout *l = nullptr;
    QWidget *link = sayfa(l);
    baglantiKapali_ =
        new TklUyari({.mesaj = TeklifHata::kBaglantiYok, .simge = Ikon{0xf127}, .hata = true}, link);
    baglantiKapali_->setObjectName(QStringLiteral("tk-baglanti-kapali"));
    l->addWidget(baglantiKapali_);
    l->addWidget(
        griMetin(QStringLiteral("Müşteriye göndereceğiniz güvenli bağlantı: belge portalda açılır, PDF "
                                "indirilebilir ve (izin verirseniz) müşteri teklifi kabul / ret / revizyon "
                                "ile yanıtlayabilir. Bağlantı oluşturmak belgeyi kilitler."),
                 link));
    indirme_ = new DpxOnayKutusu(
        akis_->indirme, QStringLiteral("PDF indirilebilsin"), {}, [a](bool d) { a->indirme = d; }, link);
    indirme_->setObjectName(QStringLiteral("tk-indirme"));
    l->addWidget(indirme_, 0, Qt::AlignLeft);
    sonLinkKutusu_ = new QWidget(link);
    sonLinkKutusu_->setObjectName(QStringLiteral("tk-son-link"));
    sonLinkKutusu_->setAttribute(Qt::WA_StyledBackground);
    // The selector names this one box. Without it the border and background would also apply to
    // the labels inside, since a style sheet reaches child widgets.
    sonLinkKutusu_->setStyleSheet(
        QStringLiteral("#tk-son-link { background: %1; border: 1px solid %2; "
                       "border-radius: 8px; }")
            .arg(Tema::stilRengi(Tema::Palet::yesil50), Tema::stilRengi(Tema::Palet::yesil200)));
    auto *sl = dpxYatayDuzen(sonLinkKutusu_, 8, {10, 8, 8, 8});
    sl->addWidget(new IkonEtiketi(kBaglanti, 13, QColor::fromRgba(Tema::Palet::yesil700), sonLinkKutusu_));
    sonLink_ = dpxDuzEtiket(QString(), sonLinkKutusu_);
    sonLink_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    sonLink_->setWordWrap(true);
    sl->addWidget(sonLink_, 1);
    // The link is taken from the flow when the button is pressed, not from the label, so the
    // copied text does not depend on the last yenile.
    auto *kopyala = new TklSimgeDugme(
        Ikon{0xf0c5}, QStringLiteral("Kopyala"),
        [this, a] {
            if (eylemler_.kopyala)
                eylemler_.kopyala(a->sonLink());
        },
        std::nullopt, 12, sonLinkKutusu_);
    kopyala->setObjectName(QStringLiteral("tk-son-link-kopyala"));
    sl->addWidget(kopyala);
    l->addWidget(sonLinkKutusu_);
    l->addStretch(1);
    sayfalar_->addWidget(link);
    dizi->addWidget(sayfalar_);

    // The options, enabled while busy too.
    auto *secenekler = new QWidget(this);
    auto *ss = new SarmaliDuzen(14, 8, false, secenekler);
    ss->setContentsMargins(0, 0, 0, 0);
    ss->satirHizasiAyarla(SarmaliDuzen::SatirHizasi::orta);
    linkEkle_ = new DpxOnayKutusu(
        akis_->linkEkle, QStringLiteral("Güvenli bağlantı ekle"), {},
        [a, this](bool d) {
            // While no link can be made, a tick is refused: d is true, baglantiYok() is true, the
            // flow gets false, and setDeger takes the tick off the box again. Unticking works in
            // either case.
            a->linkEkle = d && !a->baglantiYok();
            linkEkle_->setDeger(a->linkEkle);
        },
        secenekler);
    linkEkle_->setObjectName(QStringLiteral("tk-link-ekle"));
    linkEkle_->setFixedWidth(std::max(200, linkEkle_->sizeHint().width()));
    ss->addWidget(linkEkle_);
    aksiyon_ = new DpxOnayKutusu(
        akis_->aksiyon, QStringLiteral("Müşteri kabul/ret yanıtlayabilsin"), {},
        [a](bool d) { a->aksiyon = d; }, secenekler);
    aksiyon_->setObjectName(QStringLiteral("tk-aksiyon"));
    aksiyon_->setFixedWidth(250);
    ss->addWidget(aksiyon_);
    QList<DpxSecenek<int>> gunler;
    for (int g : {7, 15, 30, 60, 90})
        gunler.append({g, QString::number(g) + QStringLiteral(" gün geçerli")});
    gun_ = new DpxSecici<int>(
        akis_->gun, gunler, [a](const int &g) { a->gun = g; }, secenekler);
    gun_->setObjectName(QStringLiteral("tk-gun"));
    gun_->setFixedWidth(150);
    ss->addWidget(gun_);
    dizi->addWidget(secenekler);

    // The footer: the gate's word and the main button.
    auto *cizgi = new QWidget(this);
    cizgi->setFixedHeight(1);
    cizgi->setAttribute(Qt::WA_StyledBackground);
    cizgi->setStyleSheet(QStringLiteral("background: %1;").arg(Tema::stilRengi(Tema::Palet::gri200)));
    dizi->addWidget(cizgi);
    auto *alt = new QHBoxLayout;
    alt->setSpacing(8);
    kilit_ = new IkonEtiketi(Ikon{0xf023}, 11, QColor::fromRgba(Tema::Palet::gri400), this);
    alt->addWidget(kilit_);
    kapiBilgi_ = dpxDuzEtiket(QString(), this);
    kapiBilgi_->setObjectName(QStringLiteral("tk-kapi-bilgi"));
    kapiBilgi_->setWordWrap(true);
    kapiBilgi_->setFont(dpxYazi(12));
    alt->addWidget(kapiBilgi_, 1);
    engel_ = dpxDuzEtiket(QString(), this);
    engel_->setObjectName(QStringLiteral("tk-kapi-engel"));
    engel_->setWordWrap(true);
    engel_->setFont(dpxYazi(12));
    engel_->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::gri500)));
    alt->addWidget(engel_, 1);
    ana_ = new DpxDugme({.etiket = QStringLiteral("E-posta gönder"),
                         .simge = kUcak,
                         .birincil = true,
                         .eylem =
                             [this] {
                                 if (eylemler_.ana)
                                     eylemler_.ana();
                             }},
                        this);
    ana_->setObjectName(QStringLiteral("tk-gonder"));
    alt->addWidget(ana_, 0, Qt::AlignVCenter);
    dizi->addLayout(alt);

    afisler_ = new QWidget(this);
    afisler_->setObjectName(QStringLiteral("tk-afisler"));
    dpxDikeyDuzen(afisler_, 8);
    dizi->addWidget(afisler_);
    dizi->addStretch(1);
    // The fields were created empty, so they are filled from the flow here, after all of them
    // exist. Chips, banners and the gate's line are not filled by the constructor; they need a
    // first call of yenile.
    metinleriAl();
}

// Brings the flow's texts into the fields, for use when they were changed by something other than
// typing. Only differing fields are written, because setPlainText resets the cursor and the undo
// history even when the text is the same.
void TklGonderimSolPaneli::metinleriAl() {
    if (aliciGirdi_->metin() != akis_->aliciGirdisi)
        aliciGirdi_->setMetin(akis_->aliciGirdisi);
    if (konu_->metin() != akis_->konu)
        konu_->setMetin(akis_->konu);
    if (telefon_->metin() != akis_->telefon)
        telefon_->setMetin(akis_->telefon);
    // Each write back reports its text to the flow, which already holds it.
    if (mesaj_->toPlainText() != akis_->mesaj)
        mesaj_->setPlainText(akis_->mesaj);
    if (waMesaj_->toPlainText() != akis_->waMesaj)
        waMesaj_->setPlainText(akis_->waMesaj);
}

// Compares the flow's recipients with the list last shown and returns if they are equal, so
// frequent yenile calls don't recreate the chips. A changed order counts as a difference as well.
void TklGonderimSolPaneli::cipleriKur() {
    if (gosterilenAlicilar_ == akis_->alicilar)
        return;
    gosterilenAlicilar_ = akis_->alicilar;
    QLayout *d = cipler_->layout();
    // Taking an item out of the layout frees neither the item nor its widget: the chip remains a
    // child of cipler_. Both are therefore released by hand, the widget first, as it is reached
    // through the item.
    while (QLayoutItem *o = d->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            // A rebuild may be running inside the click of a chip's own cross, so the chip is
            // deleted later, from the event loop, and not under its running handler. Hiding it at
            // once keeps it from showing until then.
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    TeklifGonderimAkisi *a = akis_;
    for (const QString &adres : akis_->alicilar) {
        // The address is captured by value, since the callback runs long after the loop and may
        // itself change the list that adres refers to.
        auto *c = new Cip(
            adres, [a, adres] { a->aliciSil(adres); }, cipler_);
        c->setObjectName(QStringLiteral("tk-alici"));
        d->addWidget(c);
    }
    cipler_->setVisible(!akis_->alicilar.isEmpty());
}

void TklGonderimSolPaneli::afisleriKur(const std::optional<std::pair<QString, bool>> &mukerrer) {
    const bool mesgul = akis_->mesgul();
    // Sums up all that the banners depend on. With nothing to show and no work running it is
    // "|0|00"; a strong duplicate warning "x", an error "y", a pending WhatsApp message and a busy
    // flow give "x1|y1|11". A new input to the banners must be added here, or a change in it would
    // not appear.
    const QString imza = (mukerrer ? mukerrer->first + QString::number(mukerrer->second) : QString()) + u'|' +
                         akis_->bildirimMetni() + QString::number(akis_->bildirimHata()) + u'|' +
                         QString::number(akis_->waBekleyen().has_value()) + QString::number(mesgul);
    if (imza == afisImzasi_)
        return;
    afisImzasi_ = imza;
    QLayout *d = afisler_->layout();
    while (QLayoutItem *o = d->takeAt(0)) {
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    if (mukerrer) {
        // The second value of the pair sets the weight: true gives a main button and a warning
        // icon, false an ordinary button and an information banner. Without a pair there is no
        // duplicate banner.
        auto *dugme = new DpxDugme({.etiket = QStringLiteral("Yeniden gönder"),
                                    .simge = Ikon{0xf01e},
                                    .birincil = mukerrer->second,
                                    .eylem = [this] {
                                        if (eylemler_.yenidenGonder)
                                            eylemler_.yenidenGonder();
                                    }});
        dugme->setObjectName(QStringLiteral("tk-yeniden-gonder"));
        // The enabled state is set only when the banner is built, which is why mesgul is part of
        // the signature: starting or finishing work rebuilds the buttons.
        dugme->setEnabled(!mesgul);
        auto *u = new TklUyari({.mesaj = mukerrer->first,
                                .simge = mukerrer->second ? Ikon{0xf071} : Ikon{0xf05a},
                                .son = dugme,
                                .bilgi = !mukerrer->second},
                               afisler_);
        u->setObjectName(QStringLiteral("tk-mukerrer"));
        d->addWidget(u);
    }
    if (!akis_->bildirimMetni().isEmpty()) {
        auto *u = new TklUyari({.mesaj = akis_->bildirimMetni(),
                                .simge = akis_->bildirimHata() ? Ikon{0xf071} : Ikon{0xf058},
                                .hata = akis_->bildirimHata(),
                                .bilgi = !akis_->bildirimHata()},
                               afisler_);
        u->setObjectName(QStringLiteral("tk-bildirim"));
        d->addWidget(u);
    }
    // This banner is independent of the two above, so up to three can stand together, in this
    // order.
    if (akis_->waBekleyen()) {
        auto *dugme = new DpxDugme(
            {.etiket = QStringLiteral("Gönderdim"), .simge = Ikon{0xf00c}, .birincil = true, .eylem = [this] {
                 if (eylemler_.waOnayla)
                     eylemler_.waOnayla();
             }});
        dugme->setObjectName(QStringLiteral("tk-wa-gonderdim"));
        dugme->setEnabled(!mesgul);
        auto *u =
            new TklUyari({.mesaj = QStringLiteral("WhatsApp mesajı hazırlandı. Müşteriye gönderdiyseniz "
                                                  "işaretleyin; belge ancak o zaman \"gönderildi\" olur."),
                          .simge = Ikon{0xf232, IkonStili::Marka},
                          .son = dugme,
                          .bilgi = true},
                         afisler_);
        u->setObjectName(QStringLiteral("tk-wa-bekleyen"));
        d->addWidget(u);
    }
    // An empty but visible container would still take its place and the spacing around it in the
    // panel's layout.
    afisler_->setVisible(d->count() > 0);
}

// Call this after a change in the flow or the gate. It leaves the subject, the phone and both
// messages alone; when those were replaced in the flow, metinleriAl is needed as well.
void TklGonderimSolPaneli::yenile(const TeklifGonderimKapisi &kapi,
                                  const std::optional<std::pair<QString, bool>> &mukerrer) {
    const int kanal = akis_->kanal;
    kanal_->setDeger(kanal);
    // The clamp keeps the index on an existing page: -1 would show the first and 5 the last.
    sayfalar_->setCurrentIndex(std::clamp(kanal, 0, 2));
    cipleriKur();
    // While the user types, the flow already holds the same text and nothing is written, so the
    // cursor stays put. The field is rewritten only when the flow's text was changed elsewhere.
    if (aliciGirdi_->metin() != akis_->aliciGirdisi)
        aliciGirdi_->setMetin(akis_->aliciGirdisi);
    baglantiKapali_->setVisible(akis_->baglantiYok());
    indirme_->setDeger(akis_->indirme);
    sonLink_->setText(akis_->sonLink());
    sonLinkKutusu_->setVisible(!akis_->sonLink().isEmpty());
    // On the link channel the link itself is what gets made, so the option to add one is hidden.
    // Its value in the flow is kept and shows again on the other channels.
    linkEkle_->setVisible(kanal != TeklifGonderimAkisi::Baglanti);
    linkEkle_->setDeger(akis_->linkEkle);
    linkEkle_->setAltSatir(akis_->baglantiYok() ? QStringLiteral("Şu an oluşturulamıyor") : QString());
    aksiyon_->setDeger(akis_->aksiyon);
    gun_->setDeger(akis_->gun);

    // Exactly one of the two texts is visible: the lock with the reason when the gate is closed,
    // the gate's information when it is open. Both are filled in either case.
    kilit_->setVisible(!kapi.gonderimAcik);
    engel_->setVisible(!kapi.gonderimAcik);
    kapiBilgi_->setVisible(kapi.gonderimAcik);
    engel_->setText(kapi.engelNedeni);
    // An empty kapiBilgisi on an open gate means there is nothing to remark, so the standard text
    // appears in green. A given text is shown in amber: sending is possible, but there is
    // something to read first.
    kapiBilgi_->setText(kapi.kapiBilgisi.isEmpty() ? QStringLiteral("Kontrol tamam: gönderilebilir.")
                                                   : kapi.kapiBilgisi);
    kapiBilgi_->setStyleSheet(QStringLiteral("color: %1;")
                                  .arg(Tema::stilRengi(kapi.kapiBilgisi.isEmpty() ? Tema::Palet::yesil700
                                                                                  : Tema::Palet::amber800)));
    // Busy is tested first and hides the channel's own label; the icon below still follows the
    // channel.
    ana_->setEtiket(akis_->mesgul()                          ? QStringLiteral("Gönderiliyor…")
                    : kanal == TeklifGonderimAkisi::Whatsapp ? QStringLiteral("WhatsApp'ta aç")
                    : kanal == TeklifGonderimAkisi::Baglanti ? QStringLiteral("Bağlantı oluştur")
                                                             : QStringLiteral("E-posta gönder"));
    ana_->setSimge(kanal == TeklifGonderimAkisi::Baglanti ? kBaglanti : kUcak);
    ana_->setEnabled(kapi.gonderimAcik);
    // The reason is repeated as a tooltip on the disabled button and cleared when the gate opens,
    // so an old reason does not linger.
    ana_->setToolTip(kapi.gonderimAcik ? QString() : kapi.engelNedeni);
    afisleriKur(mukerrer);
}

} // namespace tarvix
