/*
 * Builds the card of one re-shipment and the dialog that creates one, and sends their writes. A
 * button on the card starts a coroutine that asks in a window, then hands a JSON body to calistir,
 * which marks the card busy, redraws it, awaits the answer and, on success or an uncertain end,
 * calls degisti_. kur draws the card's body from yg_, mesgul_ and the flows in akislar_, so a
 * change of these shows only after another kur. The create dialog instead writes while its window
 * is open and closes it on success. A wait can outlast the card or window, so both are held
 * through QPointer and tested again before use.
 */
#include "app/ekranlar/eticaret/site_siparis_yg.h"

#include "app/core/tema.h"
#include "app/ekranlar/eticaret/et_ortak.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_bicim.h"
#include "app/ekranlar/eticaret/site_siparis_islem.h"
#include "app/ekranlar/eticaret/site_siparis_istemci.h"
#include "app/ekranlar/eticaret/site_siparis_liste.h"
#include "app/ekranlar/eticaret/site_siparis_parcalar.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_onay_kutusu.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_secici.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace tarvix {

using namespace Tema::Palet;

namespace {

// Common start of the write paths; the action's name is appended, so "durum" goes to
// /eticaret/site-yg/durum.
const QString kYgYolu = QStringLiteral("/eticaret/site-yg/");

// Amber is the fallback: it covers "hazirlaniyor" and also an empty or unknown status, so a new
// status still gets a colour.
QRgb durumRengi(const QString &durum) {
    if (durum == u"teslim")
        return yesil700;
    if (durum == u"kargoda")
        return turkuaz600;
    if (durum == u"iptal")
        return gri500;
    return amber600;
}

// The first of each pair is the value sent, the second the label shown. "iptal" is not offered
// here because cancelling has its own button, question and path.
const QList<QPair<QString, QString>> &durumlar() {
    static const QList<QPair<QString, QString>> l{
        {QStringLiteral("hazirlaniyor"), QStringLiteral("Hazırlanıyor")},
        {QStringLiteral("kargoda"), QStringLiteral("Kargoya Verildi")},
        {QStringLiteral("teslim"), QStringLiteral("Teslim Edildi")}};
    return l;
}

// Pairs of sent value and shown label, as in durumlar. The create dialog starts on "hasarli" by
// name, so that value has to stay in this list.
const QList<QPair<QString, QString>> &sebepler() {
    static const QList<QPair<QString, QString>> l{
        {QStringLiteral("hasarli"), QStringLiteral("Kırık / Hasarlı")},
        {QStringLiteral("ariza"), QStringLiteral("Arızalı")},
        {QStringLiteral("eksik"), QStringLiteral("Eksik ürün")},
        {QStringLiteral("yanlis"), QStringLiteral("Yanlış ürün")},
        {QStringLiteral("kayip"), QStringLiteral("Kargoda kayboldu")},
        {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    return l;
}

// Stacks a small label over an input. zorunlu only adds " *" to the label; whether the input is
// filled has to be checked by whoever reads it.
QWidget *alan(const QString &baslik, QWidget *girdi, bool zorunlu = false) {
    auto *w = new QWidget;
    auto *d = dpxDikeyDuzen(w, 4);
    d->addWidget(ssEtiket(zorunlu ? baslik + QStringLiteral(" *") : baslik, 12, QFont::DemiBold, gri600));
    d->addWidget(girdi);
    return w;
}

// Both halves get stretch 1, so they share the width equally whatever their content.
QWidget *ikili(QWidget *a, QWidget *b) {
    auto *w = new QWidget;
    auto *d = dpxYatayDuzen(w, 10);
    d->addWidget(a, 1);
    d->addWidget(b, 1);
    return w;
}

// A cost typed by hand is sent as it reads, only one of 0 or more; an empty one stays empty.
bool bedelGecerli(const QString &metin) {
    const DpxSayiOkumasi o = dpxSayiCoz(metin, etTutarKurali());
    return o.bos() || o.tamam();
}

// The editor window over a.govde: eylem on its primary action and Ctrl+S, and the leave question
// while an input differs from what it opened with. ref, when given, points at the window.
QCoro::Task<QVariant> formAc(QWidget *baglam, DpxFormPenceresi::Ayar a, std::function<void()> eylem,
                             std::shared_ptr<QPointer<DpxFormPenceresi>> ref = {}) {
    // The body is noted before a is moved into the window below; after the move a.govde must not
    // be relied on.
    const QPointer<QWidget> govde(a.govde);
    // The opening values are taken after the caller has filled the inputs, so prefilled texts do
    // not count as a change; only a later difference from them raises the leave question.
    QStringList acilis = formAlanDegerleri(govde);
    auto *pencere = new DpxFormPenceresi(std::move(a));
    // Filled before the signal is connected, so an action that reads ref finds the window there on
    // its first run.
    if (ref)
        *ref = pencere;
    // The window is also the context object, so the connection ends with it and eylem cannot be
    // called for a destroyed window.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, std::move(eylem));
    // The check owns its copy of the opening values, since it runs long after this setup. With the
    // body gone there is nothing to compare and the window counts as unchanged.
    pencere->kirliIslevAyarla(
        [govde, acilis = std::move(acilis)] { return govde && formAlanDegerleri(govde) != acilis; });
    co_return co_await formPenceresiAc(baglam, pencere);
}

} // namespace

// Steps hazirlaniyor to kargoda to teslim, where it stays. Anything else, "iptal" and an empty
// status included, starts again at hazirlaniyor. The result only preselects a choice in the
// dialog; nothing is written by it.
QString ssYgSonrakiDurum(const QString &durum) {
    if (durum == u"hazirlaniyor")
        return QStringLiteral("kargoda");
    if (durum == u"kargoda" || durum == u"teslim")
        return QStringLiteral("teslim");
    return QStringLiteral("hazirlaniyor");
}

// 12.5 gives "12,50" and 1234.5 gives "1234,50", without a thousands separator. A known cost of
// zero gives "0,00", which keeps it apart from no cost, shown as empty text.
QString ssYgBedelMetni(const std::optional<double> &bedel) {
    return bedel ? QString::number(*bedel, 'f', 2).replace(u'.', u',') : QString();
}

// Carrier and cost are left out when missing, but the method word is always added, so the line is
// never empty. With no carrier, no cost and no method it reads "kargo seçilmedi"; any method other
// than "geliver" reads "elle".
QString ssYgBilgi(const SsYenidenGonderim &y) {
    QStringList p;
    if (!y.firma.isEmpty())
        p << y.firma;
    if (y.kargoBedeli)
        p << ssTl(*y.kargoBedeli);
    p << (y.yontem == u"geliver" ? QStringLiteral("Geliver")
          : y.yontem.isEmpty()   ? QStringLiteral("kargo seçilmedi")
                                 : QStringLiteral("elle"));
    return p.join(QStringLiteral(" · "));
}

// yg is moved into yg_ first, so the body must read yg_ and not the parameter. The coloured left
// edge is set here once from the status; kur does not touch it, so a card for another status has
// to be built anew.
SsYgKarti::SsYgKarti(Kapsayici &oturum, SsYenidenGonderim yg, std::function<void()> degisti, QWidget *ust)
    : QFrame(ust), oturum_(oturum), yg_(std::move(yg)), degisti_(std::move(degisti)) {
    setObjectName(QStringLiteral("ssYgKarti"));
    const QRgb renk = durumRengi(yg_.durum);
    // The name in the selector keeps the border on the card itself. A bare QFrame rule would also
    // reach the labels inside, because QLabel is a QFrame.
    setStyleSheet(
        QStringLiteral("QFrame#ssYgKarti{background:%1;border:1px solid %2;border-left:3px solid %3;"
                       "border-radius:8px;}")
            .arg(Tema::stilRengi(beyaz), Tema::stilRengi(gri200), Tema::stilRengi(renk)));
    // Each name is at once the key in akislar_, the end of the path and the ek given to calistir,
    // so the three must stay equal. For id 7 the "durum" flow gets the key
    // "ss:/eticaret/site-yg/durum:7", which keeps the cards of different re-shipments apart.
    for (const char *ek : {"durum", "elle", "iptal"}) {
        const QString yol = kYgYolu + QString::fromLatin1(ek);
        akislar_.insert(QString::fromLatin1(ek),
                        ssYazmaAkisi(oturum, yol, QStringLiteral("ss:%1:%2").arg(yol).arg(yg_.id), {}, this));
    }
    // The layout has to exist before kur, which adds the body through layout() without testing it.
    dpxDikeyDuzen(this, 4, {10, 8, 10, 8});
    kur();
}

// Repeats the conditions by which kur adds its buttons, in the same order; a change to one must be
// made in the other. Buttons that are shown but disabled are listed too.
QStringList SsYgKarti::eylemler() const {
    QStringList l;
    if (yg_.iptal() || mesgul_)
        return l;
    l << QStringLiteral("Durum");
    if (!yg_.geliverEtiketli())
        l << QStringLiteral("Elle kargo");
    // The tracking field may hold something other than a link, and then there is nothing to open.
    if (yg_.takipUrl.startsWith(QLatin1String("http")))
        l << QStringLiteral("Takip");
    if (!yg_.geliverEtiketli())
        l << QStringLiteral("İptal");
    return l;
}

// Replaces the whole body instead of updating parts of it. The flows belong to the card and
// survive this, so their new bands pick up the same flows.
void SsYgKarti::kur() {
    if (govde_) {
        // deleteLater keeps the old body until control is back in the event loop, so a handler of
        // one of its children can still finish. Hiding it first keeps it from showing beside the
        // new one meanwhile.
        govde_->hide();
        govde_->deleteLater();
    }
    govde_ = new QWidget(this);
    layout()->addWidget(govde_);
    auto *d = dpxDikeyDuzen(govde_, 4);
    auto *ust = new QHBoxLayout;
    QLabel *ref = ssEtiket(yg_.ref, 12, QFont::Bold, kul900);
    ust->addWidget(ref);
    ust->addWidget(ssRozet(yg_.durumAd, QColor::fromRgb(durumRengi(yg_.durum))));
    ust->addStretch(1);
    ust->addWidget(ssEtiket(yg_.sebepAd, 11, QFont::Normal, gri500));
    d->addLayout(ust);
    for (const auto &[baslik, adet] : yg_.kalemler)
        d->addWidget(
            ssEtiket(baslik + QStringLiteral(" × ") + QString::number(adet), 12, QFont::Normal, gri700));
    d->addWidget(ssEtiket(ssYgBilgi(yg_), 11, QFont::Medium, gri500));
    // last() needs a non-empty list, hence the test.
    if (!yg_.bildirimler.isEmpty())
        d->addWidget(
            ssEtiket(QStringLiteral("Bildirim: ") + yg_.bildirimler.last(), 11, QFont::Normal, gri500));
    // The bands come before the return for cancelled cards, so a write left uncertain is still
    // shown on a card that has no actions.
    for (SsYazmaAkisi *a : akislar_)
        d->addWidget(new SsBelirsizBandi(a, degisti_));
    if (yg_.iptal())
        return;
    auto *satir = new QHBoxLayout;
    satir->setSpacing(6);
    // While a write runs, the spinner takes the place of all the buttons, so no second action can
    // be started from this row.
    if (mesgul_) {
        satir->addWidget(new DpxDonenSimge(12, mavi600));
    } else {
        const bool yazabilir = ssYazabilir(oturum_);
        // One flow that is not open to a new write locks the write buttons of all three: an
        // unsettled "elle" also disables "Durum" and "İptal".
        bool acik = true;
        for (SsYazmaAkisi *a : akislar_)
            acik = acik && a->yeniIslemeAcik();
        // The buttons' handlers open dialogs that wait for the user, and the card can be destroyed
        // in that time; the pointer then turns null.
        QPointer<SsYgKarti> ben(this);
        const auto dugme = [&](const QString &etiket, std::function<void()> eylem, bool yazma) {
            auto *b = new DpxDugme({.etiket = etiket, .eylem = std::move(eylem), .ic = {10, 5, 10, 5}});
            b->setObjectName(QStringLiteral("ssYg:") + etiket);
            // Only write actions are disabled; tracking stays usable without the right to write.
            // The tooltip explains a missing right, while a locked flow is left to its band.
            if (yazma && (!yazabilir || !acik)) {
                b->setEnabled(false);
                if (!yazabilir)
                    b->setToolTip(kEtYetkiYokMetni);
            }
            satir->addWidget(b);
        };
        dugme(
            QStringLiteral("Durum"),
            [ben] {
                // The lambda captures nothing and takes ben as a parameter on purpose. Parameters
                // are copied into the coroutine frame, while captures would live in the lambda
                // object, which is gone after this statement, before the dialog is answered.
                [](QPointer<SsYgKarti> ben) -> QCoro::Task<> {
                    if (!ben)
                        co_return;
                    auto *secim = new QString(ssYgSonrakiDurum(ben->yg_.durum));
                    // The boxes below write to these through pointers. They live in the coroutine
                    // frame, so they keep their place while the dialog is awaited and can be read
                    // after it. SMS starts off, the other two on.
                    bool sms = false, eposta = true, bildirim = true;
                    auto *govde = new QWidget;
                    auto *g = new QVBoxLayout(govde);
                    QList<DpxSecenek<QString>> ogeler;
                    for (const auto &[k, ad] : durumlar())
                        ogeler << DpxSecenek<QString>{k, ad};
                    auto *secici =
                        new DpxSecici<QString>(*secim, ogeler, [secim](const QString &k) { *secim = k; });
                    secici->setObjectName(QStringLiteral("ssYgDurum"));
                    g->addWidget(alan(QStringLiteral("Durum"), secici));
                    g->addWidget(ssEtiket(QStringLiteral("Müşteriye bildir:"), 12, QFont::Normal, gri500));
                    auto *kutular = new QHBoxLayout;
                    for (auto [etiket, deger] : {std::pair{QStringLiteral("SMS"), &sms},
                                                 std::pair{QStringLiteral("E-posta"), &eposta},
                                                 std::pair{QStringLiteral("Site içi bildirim"), &bildirim}}) {
                        auto *k = new DpxOnayKutusu(*deger, etiket);
                        // deger is copied into the handler, as the loop variable ends with its
                        // pass; what it points to lives on.
                        k->setDegisti([k, deger](bool v) {
                            *deger = v;
                            k->setDeger(v);
                        });
                        kutular->addWidget(k);
                    }
                    g->addLayout(kutular);
                    g->addWidget(
                        ssEtiket(QStringLiteral(
                                     "Asıl siparişin durumu değişmez; yalnız bu yeniden gönderimin durumu."),
                                 11, QFont::Normal, gri500));
                    DpxFormPenceresi::Ayar a;
                    a.baslik = QStringLiteral("Durum · ") + ben->yg_.ref;
                    a.govde = govde;
                    a.enFazlaGenislik = 420;
                    // Saving only closes the window with true. The request itself starts
                    // afterwards from calistir, so its progress and errors appear on the card.
                    const auto kaydet = [govde] {
                        dpxDiyalogKapat(govde, true);
                    };
                    const QVariant sonuc = co_await formAc(ben, std::move(a), kaydet);
                    const QString durum = *secim;
                    delete secim;
                    // Closing without saving gives a result that reads as false, and nothing is
                    // sent.
                    if (!ben || !sonuc.toBool())
                        co_return;
                    ben->calistir(QStringLiteral("durum"),
                                  SsIstemci::ygDurumGovdesi(ben->yg_.id, durum, sms, eposta, bildirim),
                                  QStringLiteral("Durum kaydedildi"));
                }(ben);
            },
            true);
        // A re-shipment that has a Geliver label offers neither manual carrier details nor
        // cancelling.
        if (!yg_.geliverEtiketli())
            dugme(
                QStringLiteral("Elle kargo"),
                [ben] {
                    [](QPointer<SsYgKarti> ben) -> QCoro::Task<> {
                        if (!ben)
                            co_return;
                        auto *govde = new QWidget;
                        auto *g = new QVBoxLayout(govde);
                        auto *firma = new DpxGirdi(DpxGirdi::Ayar{});
                        firma->setMetin(ben->yg_.firma);
                        auto *takip = new DpxGirdi(DpxGirdi::Ayar{});
                        takip->setMetin(ben->yg_.kargoTakip);
                        auto *bedel = new DpxGirdi({.sayisal = true});
                        // Prefilled in the comma form, so a cost left untouched goes out just as
                        // it was shown.
                        bedel->setMetin(ssYgBedelMetni(ben->yg_.kargoBedeli));
                        bedel->setObjectName(QStringLiteral("ssYgBedel"));
                        g->addWidget(alan(QStringLiteral("Kargo firması"), firma));
                        g->addWidget(alan(QStringLiteral("Takip no / bağlantı"), takip));
                        g->addWidget(alan(QStringLiteral("Kargo bedeli (₺)"), bedel));
                        DpxFormPenceresi::Ayar a;
                        a.baslik = QStringLiteral("Elle kargo · ") + ben->yg_.ref;
                        a.govde = govde;
                        a.enFazlaGenislik = 440;
                        // The texts are read before the dialog goes.
                        QPointer<DpxGirdi> f = firma, t = takip, b = bedel;
                        // Shared by the action and the coroutine, so the texts outlive the inputs
                        // they came from.
                        auto metinler = std::make_shared<SsElleKargo>();
                        const auto eylem = [govde, f, t, b, metinler] {
                            // Returning without closing leaves the window open with the texts as
                            // typed, ready to be corrected.
                            if (!b || !bedelGecerli(b->metin())) {
                                dpxHata(govde, QStringLiteral("Tutar gerekli"),
                                        QStringLiteral("Kargo için ödediğiniz tutarı girin (KDV dahil)."));
                                return;
                            }
                            *metinler = {f ? f->metin() : QString(), t ? t->metin() : QString(), b->metin()};
                            dpxDiyalogKapat(govde, true);
                        };
                        const QVariant sonuc = co_await formAc(ben, std::move(a), eylem);
                        const SsElleKargo elle = *metinler;
                        if (!ben || !sonuc.toBool())
                            co_return;
                        // The cost travels as the text typed, not as a number converted here.
                        ben->calistir(QStringLiteral("elle"), SsIstemci::ygElleGovdesi(ben->yg_.id, elle),
                                      QStringLiteral("Kargo bilgisi kaydedildi"));
                    }(ben);
                },
                true);
        if (yg_.takipUrl.startsWith(QLatin1String("http")))
            dugme(
                QStringLiteral("Takip"), [u = yg_.takipUrl] { ssTakipEt(u); }, false);
        if (!yg_.geliverEtiketli())
            dugme(
                QStringLiteral("İptal"),
                [ben] {
                    [](QPointer<SsYgKarti> ben) -> QCoro::Task<> {
                        if (!ben)
                            co_return;
                        // The points tell the user what cancelling does and does not reach, shown
                        // with the question before anything is sent.
                        DpxOnayAyari a;
                        a.maddeler = {QStringLiteral("Açık Geliver taslağı varsa kaldırılır."),
                                      QStringLiteral("Satın alınmış Geliver etiketi buradan iptal edilmez.")};
                        a.tehlike = true;
                        const bool evet =
                            co_await dpxOnay(ben, ben->yg_.ref + QStringLiteral(" iptal edilsin mi?"),
                                             QStringLiteral("İptal et"), a);
                        if (!ben || !evet)
                            co_return;
                        // The id is all the request carries; no reason is asked for.
                        ben->calistir(QStringLiteral("iptal"), Json{{"id", ben->yg_.id}},
                                      QStringLiteral("Yeniden gönderim iptal edildi"));
                    }(ben);
                },
                true);
    }
    satir->addStretch(1);
    d->addLayout(satir);
}

// Runs one write from start to end: busy on, redraw, send, busy off, then one of three outcomes.
// ek picks both the flow and the path. It returns at the first wait, so callers must not expect a
// result when it comes back.
void SsYgKarti::calistir(const QString &ek, Json govde, QString basari) {
    [](QPointer<SsYgKarti> ben, QString ek, Json govde, QString basari) -> QCoro::Task<> {
        if (!ben)
            co_return;
        // Set before kur, which reads it to decide between the spinner and the buttons.
        ben->mesgul_ = true;
        ben->kur();
        // Looked up by the same name the constructor stored it under; a new action needs an entry
        // there too.
        QPointer<SsYazmaAkisi> akis = ben->akislar_.value(ek);
        const SsYazmaSonucu s =
            co_await ssYaz(akis, govde, ssGonderim(&ssAktarim(ben->oturum_), kYgYolu + ek, govde));
        if (!ben)
            co_return;
        // Cleared before any of the kur calls below, or the spinner would be drawn again.
        ben->mesgul_ = false;
        // yg_ still holds the state from before the write, so the card does not redraw itself
        // here; fresh data is up to degisti_. Nothing of the card is used after that call, since
        // the listener may replace the card.
        if (s.tamam) {
            dpxBildirim(ben, basari);
            if (ben->degisti_)
                ben->degisti_();
            co_return;
        }
        // A definite refusal changed nothing, so the buttons come back first and stand ready
        // behind the error window.
        if (!s.belirsiz) {
            ben->kur();
            co_await dpxHata(ben, QStringLiteral("İşlem yapılamadı"), s.hata);
            co_return;
        }
        // Open: the band tells it; what the store has now is read again.
        ben->kur();
        if (ben->degisti_)
            ben->degisti_();
    }(this, ek, std::move(govde), std::move(basari));
}

// Builds the form, waits for its window and tells whether it closed with true. oturum is
// dereferenced without a test, so it must not be null and has to stay valid while the window is
// open. detay is taken by value and so lives as long as the wait.
QCoro::Task<bool> ssYgOlusturPenceresi(QWidget *baglam, Kapsayici *oturum, SsDetay detay) {
    QPointer<QWidget> b = baglam;
    auto *govde = new QWidget;
    auto *g = new QVBoxLayout(govde);
    g->setSpacing(10);
    // What the pickers and the box have set so far. It is shared because their handlers and the
    // create action all need it after the setup code has run.
    struct Durum {
        QMap<qint64, qint64> adet;
        QString sebep = QStringLiteral("hasarli");
        bool elle = false;
    };
    auto durum = std::make_shared<Durum>();
    QList<SsKalem> secilebilir;
    // The request names lines by id, so a line without a positive one cannot be chosen. Every
    // usable line starts at 0, meaning not sent.
    for (const SsKalem &k : detay.kalemler)
        if (k.id > 0) {
            secilebilir << k;
            durum->adet.insert(k.id, 0);
        }
    // The window still opens, with this note in place of the lines; creating then stops at the
    // "Ürün seçilmedi" check.
    if (secilebilir.isEmpty())
        g->addWidget(
            ssEtiket(QStringLiteral("Sipariş kalemleri okunamadı; yeniden gönderimi panelden oluşturun."), 12,
                     QFont::Normal, gri500));
    for (const SsKalem &k : secilebilir) {
        auto *satir = new QHBoxLayout;
        QLabel *ad =
            ssEtiket(k.baslik + QStringLiteral("  (en çok %1)").arg(k.adet), 12, QFont::Medium, kul900);
        ad->setWordWrap(true);
        satir->addWidget(ad, 1);
        // A line with 3 pieces offers 0, 1, 2 and 3. The upper limit is kept by this list alone;
        // the create action tests only that an amount is above 0.
        QList<DpxSecenek<qint64>> ogeler{{0, QStringLiteral("Gönderme")}};
        for (qint64 n = 1; n <= k.adet; ++n)
            ogeler << DpxSecenek<qint64>{n, QStringLiteral("%1 adet").arg(n)};
        auto *secici =
            new DpxSecici<qint64>(0, ogeler, [durum, id = k.id](const qint64 &n) { durum->adet[id] = n; });
        secici->setObjectName(QStringLiteral("ssYgAdet-%1").arg(k.id));
        satir->addWidget(secici);
        g->addLayout(satir);
    }
    QList<DpxSecenek<QString>> sebepOgeleri;
    for (const auto &[k, ad] : sebepler())
        sebepOgeleri << DpxSecenek<QString>{k, ad};
    auto *sebep =
        new DpxSecici<QString>(durum->sebep, sebepOgeleri, [durum](const QString &k) { durum->sebep = k; });
    auto *aciklama = new DpxGirdi(DpxGirdi::Ayar{});
    g->addWidget(ikili(alan(QStringLiteral("Sebep"), sebep), alan(QStringLiteral("Açıklama"), aciklama)));
    auto *firma = new DpxGirdi(DpxGirdi::Ayar{});
    auto *bedel = new DpxGirdi({.sayisal = true});
    auto *takip = new DpxGirdi(DpxGirdi::Ayar{});
    auto *elleAlanlari = new QWidget;
    auto *ea = dpxDikeyDuzen(elleAlanlari);
    ea->addWidget(
        ikili(alan(QStringLiteral("Kargo firması"), firma), alan(QStringLiteral("Kargo bedeli (₺)"), bedel)));
    ea->addWidget(alan(QStringLiteral("Takip no / bağlantı"), takip));
    // Matches Durum::elle starting as false; the handler below only runs on a change.
    elleAlanlari->hide();
    QLabel *geliverNotu =
        ssEtiket(QStringLiteral("Geliver ile etiket almak için kaydı oluşturduktan sonra paneli "
                                "kullanın (ücretli)."),
                 11, QFont::Normal, gri500);
    geliverNotu->setWordWrap(true);
    auto *elle = new DpxOnayKutusu(
        false, QStringLiteral("Kargoyu kendim gönderdim / göndereceğim (elle kargo bilgisi)"));
    // Exactly one of the manual fields and the Geliver note is visible. Unticking hides the fields
    // but keeps their texts; they are not sent then, because the action looks at durum->elle.
    elle->setDegisti([durum, elle, elleAlanlari, geliverNotu](bool v) {
        durum->elle = v;
        elle->setDeger(v);
        elleAlanlari->setVisible(v);
        geliverNotu->setVisible(!v);
    });
    g->addWidget(elle);
    g->addWidget(elleAlanlari);
    g->addWidget(geliverNotu);
    g->addWidget(ssEtiket(QStringLiteral("Alıcı bilgisi siparişten alınır. Stok otomatik düşülmez."), 11,
                          QFont::Normal, gri500));
    const QString no = detay.satir.siparisNo;
    const QString yol = kYgYolu + QStringLiteral("olustur");
    // There is no re-shipment id yet, so the flow is keyed by the order number: order 1001 gives
    // "ss:/eticaret/site-yg/olustur:1001". Passing both texts to one arg call keeps a percent sign
    // in the number from being read as a placeholder.
    SsYazmaAkisi *akis = ssYazmaAkisi(*oturum, yol, QStringLiteral("ss:%1:%2").arg(yol, no), {}, govde);
    // When the band calls back, the window closes with true, the same result as after a direct
    // success.
    auto *bant = new SsBelirsizBandi(akis, [govde] { dpxDiyalogKapat(govde, true); });
    g->addWidget(bant);

    const EtAktarim *aktarim = &ssAktarim(*oturum);
    // The action is built before the window exists, so it gets this holder, which formAc fills.
    auto ref = std::make_shared<QPointer<DpxFormPenceresi>>();
    DpxFormPenceresi::Ayar a;
    a.baslik = QStringLiteral("Yeniden gönderim · ") + no;
    a.govde = govde;
    a.enFazlaGenislik = 600;
    a.birincilEtiket = QStringLiteral("Oluştur");
    QPointer<DpxGirdi> aciklamaG = aciklama, firmaG = firma, bedelG = bedel, takipG = takip;
    // Each press of the primary button starts one run. The texts are read and trimmed at the
    // press, before any wait, and passed by value into the coroutine frame.
    const auto eylem = [ref, govde, durum, aciklamaG, firmaG, bedelG, takipG, akis, aktarim, no, yol] {
        [](QPointer<DpxFormPenceresi> p, QWidget *govde, std::shared_ptr<Durum> durum, QString aciklama,
           std::optional<SsElleKargo> elle, QPointer<SsYazmaAkisi> akis, const EtAktarim *aktarim, QString no,
           QString yol) -> QCoro::Task<> {
            if (!p)
                co_return;
            // Amounts of 0 are dropped: {11: 0, 12: 2} becomes {12: 2}. An empty result stops the
            // run with the window left open.
            QMap<qint64, qint64> secim;
            for (auto it = durum->adet.begin(); it != durum->adet.end(); ++it)
                if (it.key() > 0 && it.value() > 0)
                    secim.insert(it.key(), it.value());
            if (secim.isEmpty()) {
                co_await dpxHata(govde, QStringLiteral("Ürün seçilmedi"),
                                 QStringLiteral("Yeniden gönderilecek en az bir ürün ve adet seçin."));
                co_return;
            }
            // The cost matters only with the manual box ticked. A cost of blanks alone was trimmed
            // to empty before this and passes.
            if (elle && !bedelGecerli(elle->bedel)) {
                co_await dpxHata(govde, QStringLiteral("Tutar gerekli"),
                                 QStringLiteral("Kargo için ödediğiniz tutarı girin (KDV dahil)."));
                co_return;
            }
            // Built once and given both to the flow and to the sender, so what is recorded and
            // what is sent are the same body.
            const Json g = SsIstemci::ygOlusturGovdesi(no, secim, durum->sebep, aciklama, elle);
            QCoro::Task<std::optional<SsYazmaSonucu>> kayit =
                ssKaydet(p->durum(), akis, g, ssGonderim(aktarim, yol, g));
            const std::optional<SsYazmaSonucu> s = co_await std::move(kayit);
            // Without a result, or with the window gone, there is nothing to report to; the run
            // ends silently.
            if (!p || !s)
                co_return;
            if (s->tamam) {
                dpxBildirim(p, QStringLiteral("Yeniden gönderim oluşturuldu"),
                            {.alt = QStringLiteral("Stok otomatik düşülmez.")});
                // Ends the wait in formAc below with true.
                dpxDiyalogKapat(p, true);
                co_return;
            }
            // After an uncertain end no error is shown, since the re-shipment may exist; the
            // window stays open and the band in it carries the matter on.
            if (!s->belirsiz)
                co_await dpxHata(p, QStringLiteral("Oluşturulamadı"), s->hata);
        }(*ref, govde, durum, aciklamaG->metin().trimmed(),
                        durum->elle ? std::optional<SsElleKargo>(SsElleKargo{firmaG->metin().trimmed(),
                                                                             takipG->metin().trimmed(),
                                                                             bedelG->metin().trimmed()})
                                    : std::nullopt,
                        akis, aktarim, no, yol);
    };
    const QVariant sonuc = co_await formAc(baglam, std::move(a), eylem, ref);
    // False as well when the caller's widget was destroyed during the wait, so a true result means
    // it is still there to be refreshed.
    co_return b &&sonuc.toBool();
}

} // namespace tarvix
