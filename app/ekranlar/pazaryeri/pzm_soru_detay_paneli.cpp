/*
 * Draws one customer question and its answer form from the state held by the controller d_. Each
 * guncellendi signal runs ciz(), which rebuilds the content when a key made from the record has
 * changed, and then lets formuGuncelle() bring the form up to date in place. Typed text goes to
 * the controller through metinYaz() and is read back through metin(), so the controller's copy is
 * the one that is shown and kept across rebuilds. The send button runs the cevapla() coroutine,
 * which asks the controller for the next step, confirms it where needed and then sends.
 */
#include "app/ekranlar/pazaryeri/pzm_soru_detay_paneli.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_soru_cevap.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// Wrapping is turned on for each label made here, so a long text grows downwards. Callers that
// need a single line turn it off again.
QLabel *etiket(const QString &metin, QRgb renk, int boyut, int agirlik = 400, QWidget *ust = nullptr) {
    QLabel *l = pzmEtiket(metin, renk, boyut, agirlik, ust);
    l->setWordWrap(true);
    return l;
}

// A flow's outcome as a band: tone and text, none while waiting, sending or checking.
struct AkisBandi {
    PzmBantTuru tur;
    QString metin;
    // Whether the band carries the status check button. Whether that button can be pressed is
    // decided apart from this, by the flow's kontrolEdilebilir().
    bool kontrol = false;
};

// Maps the flow's stage to one band. A message held by the flow goes before the fixed text, which
// is used only when there is no message or it is empty.
std::optional<AkisBandi> akisBandi(const PzmSoruCevapDenetleyici::Akis &a) {
    const auto hataMetni = [&a](const QString &yedek) {
        return a.sonHata() && !a.sonHata()->message().isEmpty() ? a.sonHata()->message() : yedek;
    };
    switch (a.asama()) {
    case PzmYazmaAsamasi::bekliyor:
    case PzmYazmaAsamasi::gonderiliyor:
    case PzmYazmaAsamasi::kontrolEdiliyor:
        return std::nullopt;
    case PzmYazmaAsamasi::basarili:
        return AkisBandi{PzmBantTuru::basari, a.sonuc() && !a.sonuc()->mesaj.isEmpty()
                                                  ? a.sonuc()->mesaj
                                                  : QStringLiteral("Cevap gönderildi.")};
    case PzmYazmaAsamasi::hata:
        // Once the flow holds a check result, the failure is toned down from danger to warning.
        // The check button is offered only while a check is possible.
        return AkisBandi{a.kontrol() ? PzmBantTuru::uyari : PzmBantTuru::tehlike,
                         hataMetni(QStringLiteral("Cevap gönderilemedi.")), a.kontrolEdilebilir()};
    case PzmYazmaAsamasi::belirsiz:
        // An uncertain outcome carries the check button in each case; formuGuncelle() may still
        // show it disabled.
        return AkisBandi{PzmBantTuru::uyari, hataMetni(PzmHata::kBelirsiz), true};
    case PzmYazmaAsamasi::dogrulandi:
        return AkisBandi{PzmBantTuru::basari, a.kontrol() && !a.kontrol()->mesaj.isEmpty()
                                                  ? a.kontrol()->mesaj
                                                  : QStringLiteral("Doğrulandı.")};
    }
    // Reached only by a value outside the listed stages. The switch has no default, so a compiler
    // can warn when a new stage is added without a band.
    return std::nullopt;
}

} // namespace

// The controller is a child of the panel and is deleted with it. It is built from the parameter
// oturum rather than oturum_, because d_ is declared first and so is set before that member.
PzmSoruDetayPaneli::PzmSoruDetayPaneli(Kapsayici &oturum, QString kanal, qint64 soruId, bool duzenleyebilir,
                                       std::function<void(QString)> siparisAc, std::function<void()> kapat,
                                       QWidget *ust)
    : QWidget(ust), d_(new PzmSoruCevapDenetleyici(oturum, std::move(kanal), soruId, duzenleyebilir, this)),
      oturum_(oturum), siparisAc_(std::move(siparisAc)), kapat_(std::move(kapat)) {
    // PzmSorularSekmesi::sec() compares this name with the chosen id to decide whether an open
    // panel can stay, so the two formats must change together.
    setObjectName(QStringLiteral("soru-%1").arg(soruId));
    auto *kok = dpxDikeyDuzen(this);
    auto *kaydirma = dpxDikeyKaydirma(this);
    auto *ic = new QWidget;
    govde_ = dpxDikeyDuzen(ic, 12, {16, 12, 16, 16});
    // The stretch stays the last item: icerikKur() inserts the content at index 0, above it, which
    // keeps short content at the top.
    govde_->addStretch(1);
    kaydirma->setWidget(ic);
    kok->addWidget(kaydirma);
    connect(d_, &PzmSoruCevapDenetleyici::guncellendi, this, &PzmSoruDetayPaneli::ciz);
    // The first draw does not wait for a signal, so the panel shows its loading state or its
    // record at once.
    ciz();
}

PzmSoruDetayPaneli::~PzmSoruDetayPaneli() = default;

void PzmSoruDetayPaneli::ciz() {
    const PzmSoruDetayi *d = d_->detay();
    // The content is made anew only when the question's record changes; the form follows in place.
    QString anahtar;
    if (!d) {
        // An error left by an earlier attempt is ignored while a new one is loading, so a retry
        // goes back to the waiting state.
        const std::exception_ptr h = d_->durum().yukleniyor ? std::exception_ptr() : d_->durum().hata;
        anahtar = h ? QStringLiteral("hata:") + pzmHataMetni(h) : QStringLiteral("yukleniyor");
    } else {
        const PzmSoru &s = d->soru;
        // Joins the values whose change calls for a rebuild. An answered question with the answer
        // "Evet", two orders and the rest empty gives "soru:ANSWERED|Evet||||2". When the key
        // stays the same, the answer field survives with its cursor, selection and focus.
        anahtar = QStringLiteral("soru:%1|%2|%3|%4|%5|%6")
                      .arg(s.durum, s.cevap, s.redSebep, s.redCevap, s.kalan)
                      .arg(d->siparisler.size());
    }
    // icerikAnahtari_ starts empty and no key built above is empty, so the first call always
    // builds.
    if (anahtar != icerikAnahtari_) {
        icerikAnahtari_ = anahtar;
        icerikKur();
    }
    // Needed after a rebuild too: icerikKur() leaves the note, the counter and the bands empty,
    // and the buttons without their state.
    formuGuncelle();
}

// Builds the content from top to bottom and leaves early in two cases: without a record only the
// title row and a state card are made, and without a visible form the work ends after the orders.
// In both cases form_ and cevap_ stay null, which tells formuGuncelle() to do nothing.
void PzmSoruDetayPaneli::icerikKur() {
    // The old content can hold the very button whose click led here, such as the retry button. It
    // is hidden now and deleted only once control is back in the event loop.
    if (icerik_) {
        icerik_->hide();
        icerik_->deleteLater();
    }
    // Both pointed into the old content. The other form pointers are not reset, so they may be
    // used only after form_ has been tested.
    form_ = nullptr;
    cevap_ = nullptr;
    icerik_ = new QWidget;
    auto *d = dpxDikeyDuzen(icerik_, 12);
    govde_->insertWidget(0, icerik_);

    const PzmSoruDetayi *detay = d_->detay();
    auto *bas = new QHBoxLayout;
    bas->addWidget(
        etiket(detay && !detay->soru.durumEtiket.isEmpty() ? detay->soru.durumEtiket : QStringLiteral("Soru"),
               P::gri900, 15, 700),
        1);
    // The callback is held by copy, as running it makes the owner drop this panel.
    auto *kapat = new DpxDugme({.simge = Ikon{0xf00d},
                                .eylem =
                                    [k = kapat_] {
                                        if (k)
                                            k();
                                    },
                                .ipucu = QStringLiteral("Kapat"),
                                .ic = {8, 6, 8, 6}});
    kapat->setObjectName(QStringLiteral("soru-kapat"));
    bas->addWidget(kapat);
    d->addLayout(bas);
    if (!detay) {
        // The same choice of error as in ciz(), so that the card agrees with the key it was built
        // for.
        const std::exception_ptr h = d_->durum().yukleniyor ? std::exception_ptr() : d_->durum().hata;
        d->addWidget(pzmDurumKarti(
            h, [this] { d_->tekrarDene(); }, {}, true));
        return;
    }
    const PzmSoru &s = detay->soru;

    // The product and the question.
    auto *urun = new QWidget;
    auto *ud = dpxDikeyDuzen(urun, 8);
    QLabel *soru = etiket(s.soru, P::gri900, 14, 500);
    soru->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ud->addWidget(soru);
    // Empty parts are left out, so no separator is left hanging: without a date the line holds
    // just the buyer and the time left.
    QStringList satir;
    for (const QString &p :
         {s.musteriAd, s.soruTarihi.isEmpty() ? QString() : crTarihSaat(s.soruTarihi), s.kalan})
        if (!p.isEmpty())
            satir << p;
    ud->addWidget(etiket(satir.join(QStringLiteral(" · ")), s.gecikti ? P::kirmizi600 : P::gri500, 12));
    // With the source "ai" and the answer "Evet" the band reads "Cevap (AI): Evet"; any other
    // source leaves the mark out.
    if (!s.cevap.isEmpty())
        ud->addWidget(new PzmBant(QStringLiteral("Cevap") +
                                      (s.cevapKaynagi == u"ai" ? QStringLiteral(" (AI)") : QString()) +
                                      QStringLiteral(": ") + s.cevap,
                                  PzmBantTuru::basari));
    // Either field alone is enough for the band. With a reason X and no rejected text it reads
    // "Pazaryeri cevabı reddetti: X."
    if (!s.redSebep.isEmpty() || !s.redCevap.isEmpty()) {
        QString m = QStringLiteral("Pazaryeri cevabı reddetti");
        if (!s.redSebep.isEmpty())
            m += QStringLiteral(": ") + s.redSebep;
        m += u'.';
        if (!s.redCevap.isEmpty())
            m += QStringLiteral(" Reddedilen cevap: ") + s.redCevap;
        ud->addWidget(new PzmBant(m, PzmBantTuru::uyari));
    }
    // Stays null for an empty or relative address, and the section is then made without a link
    // button.
    QWidget *git = nullptr;
    if (s.urunUrl.startsWith(u"http")) {
        git = new DpxDugme({.etiket = QStringLiteral("Ürüne git →"), .eylem = [u = s.urunUrl] {
                                pzmWebAc(u);
                            }});
    }
    d->addWidget(pzmBolum(s.urunAdi.isEmpty() ? QStringLiteral("Ürün") : s.urunAdi, Ikon{0xf291}, urun, git));

    // The buyer's orders, at most ten.
    if (!detay->siparisler.isEmpty()) {
        auto *liste = new QWidget;
        auto *ld = dpxDikeyDuzen(liste, 4);
        for (qsizetype i = 0; i < std::min<qsizetype>(10, detay->siparisler.size()); ++i) {
            const PzmSoruMusteriSiparisi &o = detay->siparisler.at(i);
            auto *sat = new QHBoxLayout;
            if (o.buUrun) {
                auto *isaret = new IkonEtiketi(Ikon{0xf005}, 10, QColor::fromRgba(P::amber500));
                isaret->setToolTip(QStringLiteral("Bu ürünü içeriyor"));
                sat->addWidget(isaret);
            }
            // The order number is captured by value: o refers into the controller's record, which
            // may have been replaced by the time of the click.
            auto *no = new DpxDugme({.etiket = o.siparisNo + QStringLiteral(" · ") + crTarih(o.tarih),
                                     .eylem =
                                         [f = siparisAc_, n = o.siparisNo] {
                                             if (f)
                                                 f(n);
                                         },
                                     .ic = {6, 3, 6, 3}});
            sat->addWidget(no);
            QLabel *kalem = etiket(o.kalemler.join(QStringLiteral(", ")), P::gri500, 12);
            // Undoes the wrapping set by etiket(), so each order keeps to one line of items.
            kalem->setWordWrap(false);
            // Cut to the room left: the list never widens the detail.
            kalem->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            sat->addWidget(kalem, 1);
            sat->addWidget(etiket(crSayi(o.toplam) + u' ' + paraSimgesi(o.paraBirimi), P::gri900, 12, 600));
            ld->addLayout(sat);
        }
        // The count and the total in the heading come from the server's summary, not from the
        // rows. With 37 orders the heading says 37 while ten rows are listed.
        d->addWidget(pzmBolum(
            QStringLiteral("Müşterinin siparişleri"), Ikon{0xf07a}, liste,
            etiket(QStringLiteral("%1 sipariş · ").arg(detay->siparisSayisi) + crPara(detay->toplamHarcama),
                   P::gri500, 12)));
    }

    // The answer form.
    if (!d_->formGorunur())
        return;
    form_ = new QWidget;
    auto *fd = dpxDikeyDuzen(form_, 8);
    cevap_ = new QPlainTextEdit;
    cevap_->setObjectName(QStringLiteral("soru-cevap"));
    cevap_->setPlaceholderText(
        QStringLiteral("Cevabınız (%1–%2 karakter)").arg(detay->enAz).arg(detay->enCok));
    // Between four and eight lines high, plus 16 pixels: a line spacing of 17 gives 84 to 152.
    const int satirBoyu = cevap_->fontMetrics().lineSpacing();
    cevap_->setMinimumHeight(4 * satirBoyu + 16);
    cevap_->setMaximumHeight(8 * satirBoyu + 16);
    // Filled before textChanged is connected, so restoring the controller's text is not reported
    // back as typing. This is also how a half-written answer lives through a rebuild.
    cevap_->setPlainText(d_->metin());
    // Copied, because the record behind detay may be replaced while the field lives on. The limit
    // therefore stays as it was when the field was built.
    const qint64 enCok = detay->enCok;
    connect(cevap_, &QPlainTextEdit::textChanged, this, [this, enCok] {
        QString t = cevap_->toPlainText();
        // The counter stops typing at the server's maximum.
        if (t.size() > enCok) {
            // A paste that makes 2300 characters with a limit of 2000 keeps the first 2000. The
            // blocker stops setPlainText() from running this handler again, and the cursor is
            // moved because setPlainText() puts it back at the start.
            t.truncate(enCok);
            const QSignalBlocker b(cevap_);
            cevap_->setPlainText(t);
            cevap_->moveCursor(QTextCursor::End);
        }
        // Nothing is reported when the cut gives back the known text, as when one more character
        // is typed at the end of a full field.
        if (t != d_->metin())
            d_->metinYaz(t);
    });
    fd->addWidget(cevap_);
    auto *alt = new QHBoxLayout;
    not_ = etiket({}, P::gri500, 12);
    alt->addWidget(not_, 1);
    sayac_ = etiket({}, P::gri400, 11);
    sayac_->setWordWrap(false);
    alt->addWidget(sayac_);
    fd->addLayout(alt);
    // Left empty here; formuGuncelle() fills it from the flow.
    bantlar_ = new QVBoxLayout;
    bantlar_->setSpacing(6);
    fd->addLayout(bantlar_);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    ai_ = new DpxDugme({.etiket = QStringLiteral("AI ile taslak"), .simge = Ikon{0xf0d0}, .eylem = [this] {
                            d_->taslakAl();
                        }});
    ai_->setObjectName(QStringLiteral("soru-ai"));
    dugmeler->addWidget(ai_);
    // The task returned by cevapla() is dropped. A QCoro task starts at once and runs on without
    // its handle.
    gonder_ = new DpxDugme(
        {.etiket = QStringLiteral("Cevapla"), .simge = Ikon{0xf1d8}, .birincil = true, .eylem = [this] {
             cevapla();
         }});
    gonder_->setObjectName(QStringLiteral("soru-gonder"));
    dugmeler->addWidget(gonder_);
    fd->addLayout(dugmeler);
    d->addWidget(pzmBolum(QStringLiteral("Cevap yaz"), Ikon{0xf086}, form_));
}

// Copies the controller's state into the existing widgets. It runs on each update, also while the
// user types, so it must not disturb the field without need.
void PzmSoruDetayPaneli::formuGuncelle() {
    if (!form_ || !cevap_)
        return;
    const PzmSoruCevapDenetleyici &d = *d_;
    // Differs when the text was changed by something other than typing, such as an AI draft.
    // Setting an equal text would throw the cursor to the end and clear the undo history at each
    // key press.
    if (cevap_->toPlainText() != d.metin()) {
        const QSignalBlocker b(cevap_);
        cevap_->setPlainText(d.metin());
        cevap_->moveCursor(QTextCursor::End);
    }
    // Read-only rather than disabled, so the text can still be selected and copied.
    cevap_->setReadOnly(!d.alanAcik());
    const PzmSoruDetayi *detay = d.detay();
    // Counts the text without outer blanks, so "  Evet " counts as 4, whereas the typing limit
    // above counts every character. Without a record the maximum shown is 2000, the default of
    // enCok.
    sayac_->setText(
        QStringLiteral("%1 / %2").arg(d.metin().trimmed().size()).arg(detay ? detay->enCok : 2000));
    not_->setText(d.not_());
    const bool isAcik = d.duzenleyebilir() && !d.mesgul();
    ai_->setEnabled(isAcik);
    ai_->setMesgul(d.taslakta());
    ai_->setToolTip(d.duzenleyebilir() ? QString() : PzmHata::yetkiMetni(QStringLiteral("marketplace.edit")));
    gonder_->setEtiket(d.cevaplaEtiketi());
    gonder_->setEnabled(d.cevaplaAcik());
    gonder_->setMesgul(d.mesgul());
    gonder_->setToolTip(d.cevaplaIpucu());

    // Bands are made anew on each update; without emptying the layout first they would pile up.
    dpxDuzeniBosalt(bantlar_);
    if (const PzmSoruCevapDenetleyici::Akis *a = d.akis()) {
        if (const std::optional<AkisBandi> b = akisBandi(*a)) {
            // Null means a band without a button.
            DpxDugme *kontrol = nullptr;
            if (b->kontrol) {
                kontrol = new DpxDugme({.etiket = QStringLiteral("Durumu sorgula"), .eylem = [this] {
                                            d_->kontrolEt();
                                        }});
                kontrol->setObjectName(QStringLiteral("soru-kontrol"));
                kontrol->setEnabled(a->kontrolEdilebilir());
            }
            bantlar_->addWidget(new PzmBant(b->metin, b->tur, kontrol));
        }
        // The check's own message goes into a second band, so the outcome above it stays readable.
        if (!a->kontrolMesaji().isEmpty())
            bantlar_->addWidget(new PzmBant(a->kontrolMesaji(), PzmBantTuru::tehlike));
    }
}

// Sends the answer in up to three steps: ask the controller what is due, confirm if it says so,
// then send. The panel can be closed during either wait, so ben is tested before the panel is
// touched again.
QCoro::Task<> PzmSoruDetayPaneli::cevapla() {
    QPointer<PzmSoruDetayPaneli> ben(this);
    QString uzunluk;
    const PzmSoruCevapDenetleyici::Adim a = d_->adim(&uzunluk);
    if (a == PzmSoruCevapDenetleyici::Adim::hicbiri)
        co_return;
    // adim() has put the text for this notice into uzunluk; nothing is sent.
    if (a == PzmSoruCevapDenetleyici::Adim::uzunlukHatasi) {
        dpxHata(this, QStringLiteral("Cevap uzunluğu"), uzunluk);
        co_return;
    }
    // Only this step asks the user first; the remaining ones go straight on to gonder().
    if (a == PzmSoruCevapDenetleyici::Adim::onayGerekli) {
        // Named locals live in the coroutine's frame, so these texts last until the dialog has
        // been answered.
        const QString baslik = QStringLiteral("Cevap gönderilsin mi?");
        const QString etiket = QStringLiteral("Cevabı gönder");
        const QString metin = QStringLiteral("Cevap pazaryerinde herkese açık yayınlanır, geri alınamaz.");
        const QStringList maddeler;
        const bool onay = co_await pzmOnay(this, baslik, etiket, metin, maddeler, true);
        // ben comes first: with the panel gone there is nothing left to send from, whatever the
        // user answered.
        if (!ben || !onay)
            co_return;
    }
    const QString mesaj = co_await d_->gonder();
    if (ben && !mesaj.isEmpty())
        dpxBildirim(this, mesaj);
}

} // namespace tarvix
