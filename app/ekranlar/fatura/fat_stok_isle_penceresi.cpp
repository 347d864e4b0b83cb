/*
 * Lets the user decide, line by line, how an invoice's pending lines go to warehouse stock, and
 * posts them after a confirmation. The widgets pass each choice to an FsIsleDenetleyici; its
 * degisti signal makes the window refresh rows and error note, while metinDegisti rewrites just
 * one row's quantity text. Saving has a fixed order: an outcome still open is settled first, then
 * the request is prepared, checked, confirmed and sent. Dialogs and sends suspend these
 * coroutines, so a QPointer is tested before members are touched again. The free function at the
 * end puts the body into a frame and waits for the result.
 */
#include "app/ekranlar/fatura/fat_stok_isle_penceresi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/fatura/fat_parcalar.h"
#include "app/ekranlar/fatura/fat_pencere_kabugu.h"
#include "app/ekranlar/fatura/fs_istemci.h"
#include "app/kit/dpx_ad.h"
#include "app/kit/dpx_alan.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_otomatik.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/iki_satir_etiket.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/sarmali_duzen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace tarvix {

namespace {

using namespace Tema::Palet;

// Word wrap lets the long hints grow downwards instead of forcing the window wider.
QLabel *griYazi(const QString &metin, QWidget *ust) {
    QLabel *e = fatYazi(metin, 12, gri500, ust, QFont::Normal, false);
    e->setWordWrap(true);
    return e;
}

// A line number below 1 is left out: sira 3 with the name "Vida" gives "3. Vida", sira 0 gives
// just "Vida".
QString siraAdi(const FsKalem &k) {
    return (k.sira >= 1 ? QString::number(k.sira) + QStringLiteral(". ") : QString()) + k.ad;
}

// The search runs on a copy of the client kept in its own frame; a coroutine function, never a
// coroutine lambda.
QCoro::Task<QList<FsKart>> kartAra(FsIstemci istemci, QString metin) {
    // Parameters taken by value live in the coroutine frame until the search ends. A lambda's
    // captures live in the lambda object, which may be gone when the coroutine resumes.
    co_return co_await istemci.kartAra(std::move(metin));
}

// The first string of each pair is the decision's value and is compared literally in this code:
// "kart" and "yeni" open a row's lower half, "atla" tints the row. Renaming one means changing
// those comparisons too; the second string is only the label.
const QList<DpxSecenek<QString>> &kararlar() {
    static const QList<DpxSecenek<QString>> l{{QStringLiteral("kart"), QStringLiteral("Mevcut karta gir")},
                                              {QStringLiteral("yeni"), QStringLiteral("Yeni kart aç")},
                                              {QStringLiteral("stok_disi"), QStringLiteral("Stok dışı")},
                                              {QStringLiteral("atla"), QStringLiteral("Şimdilik atla")}};
    return l;
}

} // namespace

// Shows one of two faces, settled at construction: the chosen card with a link to release it, or
// suggestions and a search field. It never switches by itself; when the decision changes,
// FsKalemSatiri::yenile makes a new one.
FsKartSecimi::FsKartSecimi(Kapsayici &oturum, FsIsleDenetleyici &d, FsKalem kalem, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("kart-secimi"));
    auto *dizi = dpxDikeyDuzen(this, 6);
    const FsKarar &k = d.karar(kalem.id);
    const qint64 id = kalem.id;
    FsIsleDenetleyici *dp = &d;
    if (k.kart) {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(6);
        satir->addWidget(new IkonEtiketi(Ikon{0xf00c}, 12, QColor(yesil600), this), 0, Qt::AlignVCenter);
        QString metin = k.kart->ad + QStringLiteral("  ·  ") + k.kart->alt();
        // A score below 1 adds nothing; a score of 87 adds "%87 eşleşme" after the card's name.
        if (k.skor >= 1)
            metin += QStringLiteral("  ·  %") + QString::number(k.skor) + QStringLiteral(" eşleşme");
        auto *ad = new DpxAd(metin, {}, QFont::Medium, this);
        ad->setObjectName(QStringLiteral("secili-kart"));
        satir->addWidget(ad, 1);
        auto *degistir = new DpxBaglanti(
            QStringLiteral("Değiştir"), [dp, id] { dp->kartiBirak(id); }, this);
        degistir->setObjectName(QStringLiteral("degistir"));
        satir->addWidget(degistir, 0, Qt::AlignVCenter);
        dizi->addLayout(satir);
        return;
    }
    // Both conditions are needed: the chip's label below reads o.kart without testing it again.
    for (const FsOneri &o : kalem.oneriler)
        if (o.karar == u"kart" && o.kart)
            cipler_.append(o);
    if (!cipler_.isEmpty()) {
        auto *cipAlani = new QWidget(this);
        auto *sarma = new SarmaliDuzen(6, 6, false, cipAlani);
        for (const FsOneri &o : cipler_) {
            // The action holds its own copy of the suggestion, so a click does not depend on what
            // later becomes of cipler_.
            auto *cip = new DpxDugme({.etiket = o.kart->ad + QStringLiteral(" · %") + QString::number(o.skor),
                                      .eylem = [dp, id, o] { dp->oneriAl(id, o); },
                                      .ic = {10, 4, 10, 4}},
                                     cipAlani);
            cip->setObjectName(QStringLiteral("oneri"));
            sarma->addWidget(cip);
        }
        dizi->addWidget(cipAlani);
    }
    const FsIstemci istemci = fsIstemciProvider(oturum);
    // The edit callback reads the field, which exists only once the autocomplete is made.
    auto alan = std::make_shared<QPointer<DpxOtomatikTaban>>();
    // The text typed so far comes from the decision, so a rebuilt picker opens with the same
    // search.
    DpxOtomatik<FsKart>::Ayar ayar{
        .metin = k.arama,
        .ipucu = QStringLiteral("Stok kartı ara (ad / kod / barkod)…"),
        .ara = [istemci](QString q) { return kartAra(istemci, std::move(q)); },
        .satir = [](const FsKart &kart) { return DpxAcSatiri{.baslik = kart.ad, .altBaslik = kart.alt()}; },
        .secildi = [dp, id](const FsKart &kart) { dp->kartAl(id, kart); },
        .degisti =
            [dp, id, alan] {
                // An edit reported while the field is still being constructed is ignored. The
                // shared QPointer also turns null once the field is destroyed.
                if (*alan)
                    dp->aramaYaz(id, (*alan)->girdi()->metin());
            },
        .enAzUzunluk = 2,
        .bekleme = std::chrono::milliseconds(300)};
    auto *arama = new DpxOtomatik<FsKart>(std::move(ayar), this);
    arama->setObjectName(QStringLiteral("kart-arama"));
    *alan = arama;
    arama_ = arama;
    dizi->addWidget(arama);
}

// kur has to come before yenile, which writes the decision into the selector that kur makes.
FsKalemSatiri::FsKalemSatiri(Kapsayici &oturum, FsIsleDenetleyici &d, FsKalem kalem, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(d), kalem_(std::move(kalem)) {
    setObjectName(QStringLiteral("kalem-") + QString::number(kalem_.id));
    setAttribute(Qt::WA_StyledBackground, false);
    dizi_ = dpxDikeyDuzen(this, 8, {14, 12, 14, 12});
    kur();
    yenile();
}

// Makes the upper half, which stays for the row's whole life. Whatever depends on the decision is
// left to yenile.
void FsKalemSatiri::kur() {
    auto *ust = new QHBoxLayout;
    ust->setSpacing(12);
    auto *sol = new QVBoxLayout;
    sol->setSpacing(2);
    auto *baslik = new IkiSatirEtiket(siraAdi(kalem_), this);
    baslik->setFont(dpxYazi(13, QFont::DemiBold));
    baslik->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Tema::stilRengi(gri900)));
    sol->addWidget(baslik);
    QStringList bilgi;
    if (!kalem_.kod.isEmpty())
        bilgi << kalem_.kod;
    // Trimming removes the space left behind when the line has no unit.
    bilgi << (crSayi(kalem_.miktar) + u' ' + kalem_.birim).trimmed();
    bilgi << QStringLiteral("birim ") + crPara(kalem_.birimFiyat, d_.hazirlik().paraBirimi);
    if (kalem_.elle)
        bilgi << QStringLiteral("elle eklendi");
    sol->addWidget(griYazi(bilgi.join(QStringLiteral(" · ")), this));
    ust->addLayout(sol, 1);
    FsIsleDenetleyici *dp = &d_;
    const qint64 id = kalem_.id;
    auto *secici = new DpxSecici<QString>(
        d_.karar(id).karar, kararlar(), [dp, id](const QString &k) { dp->kararSec(id, k); }, this);
    secici->setObjectName(QStringLiteral("karar"));
    secici->setFixedWidth(190);
    // yenile casts this pointer back to DpxSecici<QString>, so the type made here and that cast
    // must change together.
    secici_ = secici;
    ust->addWidget(secici, 0, Qt::AlignTop);
    dizi_->addLayout(ust);
}

// Runs on each change the controller reports, for each row, and rebuilds the lower half only if
// this row's decision differs from the one last drawn.
void FsKalemSatiri::yenile() {
    const FsKarar &k = d_.karar(kalem_.id);
    // Multiplier and search text are blanked before comparing, because a rebuild while typing
    // would destroy the field under the cursor. Typing "1" and then "12" as multiplier leaves the
    // summary equal and returns early; picking a card makes it differ and rebuilds. On the first
    // call cizilen_ is empty, so the row is drawn in any case.
    FsKarar ozet = k;
    ozet.carpan.clear();
    ozet.arama.clear();
    if (cizilen_ && *cizilen_ == ozet)
        return;
    cizilen_ = ozet;
    // The decision can also change by another way than the selector, such as a suggestion chip, so
    // the selector is brought in line here.
    static_cast<DpxSecici<QString> *>(secici_)->setDeger(k.karar);
    // The old parts may be what was clicked just now (a chip, "Değiştir", a search result): they
    // go at the next turn of the event loop, never inside their own signal.
    if (ikinci_) {
        ikinci_->hide();
        dizi_->removeWidget(ikinci_);
        ikinci_->deleteLater();
    }
    // These pointed into the part now waiting for deletion. For "stok_disi" and "atla" they stay
    // null, as those decisions have no lower half.
    ikinci_ = nullptr;
    carpan_ = nullptr;
    kartSecimi_ = nullptr;
    girecek_ = nullptr;
    // The background colour depends on the decision, so the row itself must be repainted as well.
    update();
    if (k.karar != u"kart" && k.karar != u"yeni")
        return;
    ikinci_ = new QWidget(this);
    auto *dikey = dpxDikeyDuzen(ikinci_, 4);
    auto *yatay = new QHBoxLayout;
    yatay->setSpacing(12);
    if (k.karar == u"yeni") {
        yatay->addWidget(
            griYazi(QStringLiteral("Kalem adıyla yeni stok kartı açılır: \"") + kalem_.ad + u'"', ikinci_),
            1);
    } else {
        kartSecimi_ = new FsKartSecimi(oturum_, d_, kalem_, ikinci_);
        yatay->addWidget(kartSecimi_, 1);
    }
    FsIsleDenetleyici *dp = &d_;
    const qint64 id = kalem_.id;
    // Filled from the controller, so a multiplier typed earlier survives the rebuild, for instance
    // after another card is chosen.
    carpan_ = new DpxGirdi({.metin = k.carpan,
                            .ipucu = QStringLiteral("Çarpan"),
                            .sayisal = true,
                            .degisti =
                                [dp, id](const QString &m) {
                                    dp->carpanYaz(id, m);
                                }},
                           ikinci_);
    carpan_->setObjectName(QStringLiteral("carpan"));
    carpan_->setToolTip(QStringLiteral("Faturadaki 1 birim kaç stok birimi? (örn. 1 koli = 12 adet)"));
    carpan_->setFixedWidth(110);
    yatay->addWidget(carpan_, 0, Qt::AlignTop);
    dikey->addLayout(yatay);
    girecek_ = griYazi(fsGirecekMetni(kalem_, k), ikinci_);
    girecek_->setObjectName(QStringLiteral("girecek"));
    dikey->addWidget(girecek_);
    dizi_->addWidget(ikinci_);
    QPointer<QLabel> etiket = girecek_;
    // Each row hears this signal for all lines and reacts only to its own id. The label is the
    // connection's context, so the connection ends with it and rebuilds do not pile up handlers.
    // The decision is fetched anew because the local reference k is gone by then.
    connect(&d_, &FsIsleDenetleyici::metinDegisti, girecek_, [this, etiket](qint64 kalemId) {
        if (kalemId == kalem_.id && etiket)
            etiket->setText(fsGirecekMetni(kalem_, d_.karar(kalem_.id)));
    });
}

// Empty while the decision has no lower half.
QString FsKalemSatiri::girecek() const {
    return girecek_ ? girecek_->text() : QString();
}

void FsKalemSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(gri200), 1));
    p.setBrush(QColor(d_.karar(kalem_.id).karar == u"atla" ? gri50 : beyaz));
    // A pen of width 1 is centred on its path, so the half-pixel inset keeps the border inside the
    // widget: at width 200 the path runs from 0.5 to 199.5.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

FsIslePenceresi::FsIslePenceresi(Kapsayici &oturum, FsHazirlik hazirlik, QWidget *ust)
    : QWidget(ust), oturum_(oturum), d_(new FsIsleDenetleyici(oturum, std::move(hazirlik), this)) {
    setObjectName(QStringLiteral("stok-isle"));
    // The parameter was moved into the controller above, so from here on the preparation is read
    // from there.
    const FsHazirlik &h = d_->hazirlik();
    auto *dizi = dpxDikeyDuzen(this, 12);
    dizi->addWidget(
        griYazi(h.tedarikci + QStringLiteral(" · KDV hariç ") + crPara(h.net, h.paraBirimi), this));

    auto *yan = new QHBoxLayout;
    yan->setSpacing(16);
    QList<DpxSecenek<qint64>> depolar;
    for (const FsDepo &dp : h.depolar)
        depolar.append({dp.id, dp.ad});
    FsIsleDenetleyici *d = d_;
    auto *depo = new DpxSecici<qint64>(d_->depo(), depolar, [d](const qint64 &id) { d->depoSec(id); });
    depo->setObjectName(QStringLiteral("depo"));
    auto *alan = new DpxAlan(QStringLiteral("Depo"), true, depo,
                             depolar.isEmpty() ? QStringLiteral("Depo seçin.") : QString(), this);
    yan->addWidget(alan, 1);
    // A foreign-currency invoice gets a sentence in place of the checkbox, so this window never
    // calls maliyetSec for it.
    if (h.tl) {
        auto *kutu = new DpxOnayKutusu(
            d_->maliyet(), QStringLiteral("Kart maliyetini fatura fiyatıyla güncelle"), {},
            [d](bool v) { d->maliyetSec(v); }, this);
        kutu->setObjectName(QStringLiteral("maliyet"));
        yan->addWidget(kutu, 1, Qt::AlignBottom);
    } else {
        yan->addWidget(griYazi(QStringLiteral("Dövizli fatura: maliyet güncellenmez."), this), 1,
                       Qt::AlignBottom);
    }
    dizi->addLayout(yan);

    for (const FsKalem &k : d_->bekleyenler()) {
        auto *satir = new FsKalemSatiri(oturum_, *d_, k, this);
        satirlar_.insert(k.id, satir);
        dizi->addWidget(satir);
    }
    dizi->addWidget(griYazi(QStringLiteral("Bir kalemi birden çok karta bölmek ya da reçete bileşenlerine "
                                           "yansıtmak için web panelini kullanın."),
                            this));
    hataNotu_ = new FatNot({}, QStringLiteral("hata"), this);
    hataNotu_->setObjectName(QStringLiteral("hatalar"));
    dizi->addWidget(hataNotu_);
    // The starting state is recorded after the controller has set up its decisions, so its own
    // preselections do not count as edits. kirli compares by position, so bekleyenler() must keep
    // its order while the window is open.
    for (const FsKalem &k : d_->bekleyenler())
        ilkKararlar_.append(d_->karar(k.id));
    ilkDepo_ = d_->depo();
    ilkMaliyet_ = d_->maliyet();
    // Connected last, because ciz needs the rows and the error note to exist.
    connect(d_, &FsIsleDenetleyici::degisti, this, &FsIslePenceresi::ciz);
    ciz();
}

// Must be called before the window is shown in a frame; without one, ciz skips the measuring and
// bitti closes the dialog directly. The frame's question about unsaved edits goes through a
// QPointer and is answered with false once the body is gone.
void FsIslePenceresi::cerceveAyarla(DpxFormPenceresi *cerceve) {
    cerceve_ = cerceve;
    d_->durumAyarla(cerceve->durum());
    cerceve->kirliIslevAyarla([ben = QPointer(this)] { return ben && ben->kirli(); });
}

// Compares values instead of remembering that something was touched: choosing another warehouse
// and then the first one again counts as unchanged.
bool FsIslePenceresi::kirli() const {
    if (d_->depo() != ilkDepo_ || d_->maliyet() != ilkMaliyet_)
        return true;
    const QList<FsKalem> &l = d_->bekleyenler();
    for (qsizetype i = 0; i < l.size() && i < ilkKararlar_.size(); ++i)
        if (d_->karar(l.at(i).id) != ilkKararlar_.at(i))
            return true;
    return false;
}

void FsIslePenceresi::ciz() {
    for (FsKalemSatiri *s : std::as_const(satirlar_)) {
        s->yenile();
        // Rows are locked while the controller is busy, so decisions cannot be edited under a
        // running request.
        s->setEnabled(!d_->mesgul());
    }
    hataNotu_->metinAyarla(d_->hatalar().join(u'\n'));
    hataNotu_->setVisible(!d_->hatalar().isEmpty());
    if (cerceve_) {
        // The body scrolls inside the frame, whose own layout hears nothing of a line that grew:
        // the dialog is told to measure the frame again.
        QCoreApplication::postEvent(cerceve_, new QEvent(QEvent::LayoutRequest));
    }
}

QCoro::Task<> FsIslePenceresi::kaydet() {
    // mesgul covers a running request, soruyor_ the time a question is open: the event loop keeps
    // running then, and a second press could start a second save.
    if (d_->mesgul() || soruyor_)
        co_return;
    QPointer<FsIslePenceresi> ben(this);
    if (d_->belirsiz()) {
        // An open posting first: done, or the same request again; nothing else goes before it.
        co_await belirsizSor();
        co_return;
    }
    FsIsleDenetleyici::Hazirlanan h = d_->hazirla();
    // Nothing to post is told in a dialog, whereas errors in the lines go to the controller, from
    // whose list ciz fills the note.
    if (h.kalemler.isEmpty()) {
        co_await dpxHata(this, QStringLiteral("İşlenecek kalem yok"),
                         QStringLiteral("En az bir kalem için karar seçin (Atla dışında)."));
        co_return;
    }
    if (!h.hatalar.isEmpty()) {
        d_->hatalariAyarla(h.hatalar);
        co_return;
    }
    soruyor_ = true;
    DpxOnayAyari soru{.metin = d_->onayMetni(), .maddeler = d_->onayMaddeleri(h)};
    const bool evet = co_await dpxOnay(this, QStringLiteral("Stoğa işlensin mi?"),
                                       QStringLiteral("Stoğa işle"), std::move(soru));
    // The window may have been destroyed while the question was open; then even resetting soruyor_
    // would touch freed memory.
    if (!ben)
        co_return;
    soruyor_ = false;
    if (!evet)
        co_return;
    // The request the user confirmed is the one sent; it is not prepared again after the answer.
    const FsIsleDenetleyici::Sonuc s = co_await d_->gonder(std::move(h));
    if (!ben)
        co_return;
    if (s.tamam) {
        bitti(s);
        co_return;
    }
    // A failure whose outcome is known leaves the window open with its decisions for another try;
    // only an open outcome leads to the question.
    if (d_->belirsiz())
        co_await belirsizSor();
}

// The notification comes before closing because it uses this widget as its context. Both ways of
// closing hand over true, which becomes the result of fatStokIslePenceresi.
void FsIslePenceresi::bitti(const FsIsleDenetleyici::Sonuc &s) {
    dpxBildirim(this, s.mesaj, {.alt = s.alt});
    if (cerceve_)
        cerceve_->bitir(true);
    else
        dpxDiyalogKapat(this, true);
}

// Asks what to do about a posting whose outcome is unknown. Giving up changes nothing in the
// controller, so the next press of save leads back here through kaydet as long as the outcome
// stays open.
QCoro::Task<> FsIslePenceresi::belirsizSor() {
    QPointer<FsIslePenceresi> ben(this);
    QPointer<FsIsleDenetleyici> d(d_);
    soruyor_ = true;
    // The extra warning appears only if decisions were edited since that posting; otherwise an
    // empty text is passed.
    const QString uyari =
        d_->kararlarDegisti()
            ? QStringLiteral("Kararlar değişti, ama önceki stok işleme kaydedilmiş olabilir: yenisi, "
                             "önceki sonuçlanmadan gönderilmez.")
            : QString();
    const QString metin = d_->hatalar().join(u'\n');
    const QString islendi = QStringLiteral("işlendi");
    const FatBelirsizSecim secim = co_await fatBelirsizSor(this, islendi, uyari, QString(), metin);
    if (!ben || !d)
        co_return;
    soruyor_ = false;
    if (secim == FatBelirsizSecim::vazgec)
        co_return;
    FsIsleDenetleyici::Sonuc s;
    if (secim == FatBelirsizSecim::yeniden)
        s = co_await d->tekrarGonder();
    else
        s = co_await d->kaydedildiSay();
    // Without success there is no second question from here; the window stays open and the next
    // save decides again.
    if (ben && s.tamam)
        bitti(s);
}

QCoro::Task<bool> fatStokIslePenceresi(QWidget *baglam, Kapsayici &oturum, FsHazirlik hazirlik) {
    // The title must be built before the preparation is moved into the body on the next line.
    const QString baslik = QStringLiteral("Stoğa İşle · ") + hazirlik.faturaNo;
    auto *govde = new FsIslePenceresi(oturum, std::move(hazirlik));
    QPointer<FsIslePenceresi> g = govde;
    auto *pencere = new DpxFormPenceresi({.baslik = baslik,
                                          .govde = govde,
                                          .enFazlaGenislik = 980,
                                          .birincilEtiket = QStringLiteral("Stoğa işle"),
                                          .mesgulEtiket = QStringLiteral("İşleniyor")});
    // Without a warehouse the button stays off: nothing may be posted to warehouse 0.
    const bool depoVar = govde->denetleyici().depo() > 0;
    if (!depoVar)
        pencere->birincilAyarla(QStringLiteral("Stoğa işle"), {});
    // The slot tests depoVar again, so a save request that does not come from the button does
    // nothing either.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, govde, [g, depoVar] {
        if (g && depoVar) {
            // A QCoro task starts at once and keeps running after its Task object is dropped, so
            // the save outlives this slot; that is why kaydet guards itself with a QPointer.
            QCoro::Task<> t = g->kaydet();
        }
    });
    // Done before opening, so the frame knows the busy state and the unsaved-edits check from its
    // first moment on screen.
    govde->cerceveAyarla(pencere);
    // Nothing closes it while the posting runs (the controller's save keeps the frame's state busy).
    QCoro::Task<QVariant> ac = formPenceresiAc(baglam, pencere);
    const QVariant sonuc = co_await std::move(ac);
    // An invalid or false result counts as not posted, so the caller has no need to tell the two
    // apart.
    co_return sonuc.isValid() && sonuc.toBool();
}

} // namespace tarvix
