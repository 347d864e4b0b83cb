/*
 * Builds the form that records one movement on a current account, checks it and hands it to the
 * base class to be sent. Kind, date, payment method and account pick live in members, the rest
 * stays in its input boxes, and yenile() redraws the form from the members and the two watched
 * sources. kaydet() turns the same state into a JSON body. When an earlier movement of the account
 * has an unknown outcome, the form is filled from that stored body, and a changed body is held
 * back until the outcome is settled. The free function at the end opens the form and awaits its
 * result.
 */
#include "app/ekranlar/cari/cari_hareket_penceresi.h"

#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_durum_islemleri.h"
#include "app/ekranlar/cari/cari_form_mantigi.h"
#include "app/ekranlar/cari/cari_hata.h"
#include "app/ekranlar/cari/cari_hareket_yazimi.h"
#include "app/ekranlar/cari/cari_pencere_parcalari.h"
#include "app/ekranlar/cari/cari_pencere_yazimlari.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_ikili.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_sayi_satiri.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Shared by the base class settings, the opening of a form with an unsettled movement, and the
// refusal in kaydet(), so the user gets the same advice in each place.
const QString kHareketBelirsiz =
    QStringLiteral("Carinin ekstresinde bu tutar ve tarihte bir hareket olup olmadığına bakın: varsa "
                   "“Kaydedildi say”, yoksa "
                   "“Tekrar dene” (aynı işlem aynı numarayla gider, çift kayıt oluşmaz).");

} // namespace

namespace {

constexpr int kBelgeNoEnFazla = 60;
// QPlainTextEdit has no maximum length of its own, so this limit is enforced in a textChanged
// handler, while the one above goes to setMaxLength.
constexpr int kAciklamaEnFazla = 500;

// The places are filled by number, not by position in the text: %1 is the border, %2 the text
// colour and %3 the background, so arguments go in that order.
const QString kAlanStili =
    QStringLiteral("background: %3; border: 1px solid %1; border-radius: 8px; padding: 6px 10px; color: %2;");

} // namespace

// Both ends are whole years and belong to the range: for any day in 2030 it runs from the first
// day of 2020 to the last day of 2032.
std::pair<QDate, QDate> cariHareketTarihAraligi(const QDate &bugun) {
    return {QDate(bugun.year() - 10, 1, 1), QDate(bugun.year() + 2, 12, 31)};
}

// Stands in while the watched dictionary has no value or lists no kinds. The order matters,
// because gecerliTur() falls back to the first kind. The local static keeps the returned reference
// valid after the call.
const HareketSozlugu &CariHareketPenceresi::yerlesikSozluk() {
    static const HareketSozlugu s{
        .turler = {{QStringLiteral("tahsilat"), QStringLiteral("Tahsilat"), QStringLiteral("alacak"), true},
                   {QStringLiteral("odeme"), QStringLiteral("Ödeme"), QStringLiteral("borc"), true},
                   {QStringLiteral("borc_fisi"), QStringLiteral("Borç Fişi"), QStringLiteral("borc"), false},
                   {QStringLiteral("alacak_fisi"), QStringLiteral("Alacak Fişi"), QStringLiteral("alacak"),
                    false}},
        .odemeYontemleri = {QStringLiteral("nakit"), QStringLiteral("havale"), QStringLiteral("kart"),
                            QStringLiteral("cek"), QStringLiteral("senet"), QStringLiteral("diger")}};
    return s;
}

// The four known codes get a label that also says which way the money or balance moves, even if
// the dictionary carries another label for them. A code outside these four shows the dictionary's
// own label.
QString CariHareketPenceresi::turEtiketi(const HareketTuru &tur) {
    if (tur.kod == u"tahsilat")
        return QStringLiteral("Tahsilat (para aldık)");
    if (tur.kod == u"odeme")
        return QStringLiteral("Ödeme (para verdik)");
    if (tur.kod == u"borc_fisi")
        return QStringLiteral("Borç Fişi (bakiye artar)");
    if (tur.kod == u"alacak_fisi")
        return QStringLiteral("Alacak Fişi (bakiye azalır)");
    return tur.etiket;
}

// A code missing from the table is shown as it is, so a method that only the dictionary knows can
// still be picked.
QString CariHareketPenceresi::yontemEtiketi(const QString &kod) {
    static const QHash<QString, QString> k{{QStringLiteral("nakit"), QStringLiteral("Nakit")},
                                           {QStringLiteral("havale"), QStringLiteral("Havale/EFT")},
                                           {QStringLiteral("kart"), QStringLiteral("Kart")},
                                           {QStringLiteral("cek"), QStringLiteral("Çek")},
                                           {QStringLiteral("senet"), QStringLiteral("Senet")},
                                           {QStringLiteral("diger"), QStringLiteral("Diğer")}};
    return k.value(kod, kod);
}

// Decides the account for both the display in yenile() and the body in kaydet(), so the two agree.
// 0 means no account. With accounts 4 and 7, where 7 is the default: no pick gives 7, a pick of 4
// gives 4, and a pick of 0 gives 0.
qint64 CariHareketPenceresi::secilenHesap(const std::optional<CariFormSecenekleri> &secenekler,
                                          const std::optional<HareketTuru> &tur,
                                          std::optional<qint64> secim) {
    // Tested before the pick, so an account chosen earlier has no effect when the kind does not
    // post to accounts or the right is missing.
    if (!secenekler || !secenekler->hesapYetkisi || !tur || !tur->hesabaIslenir)
        return 0;
    if (secenekler->finansHesaplari.isEmpty())
        return 0;
    // An explicit 0 must return here: it is the user's "no account", and falling through would
    // replace it with the default account.
    if (secim)
        return *secim;
    for (const FinansHesabi &h : secenekler->finansHesaplari)
        if (h.varsayilan)
            return h.id;
    return 0;
}

CariHareketPenceresi::CariHareketPenceresi(Kapsayici &kapsayici, QString ad, qint64 id, QString tur,
                                           QWidget *ust)
    : CariHareketGovdesi(kapsayici,
                         {.ad = QStringLiteral("cari-hareket"),
                          .etiket = QStringLiteral("Kaydet"),
                          .genislik = 560,
                          .yol = kHareketBelirsiz,
                          .kaydedilmisMesaj = QStringLiteral("Hareket kaydedilmiş sayıldı.")},
                         ust),
      ad_(std::move(ad)), id_(id), tur_(std::move(tur)), tarih_(QDate::currentDate()) {
    setObjectName(QStringLiteral("cari-hareket-govde"));
    sozlukIzleme_ = cariHareketSozlukProvider(kapsayici).izle(0);
    secenekIzleme_ = cariFormSecenekProvider(kapsayici).izle(0);
    // Either source may change while the form is open; each change redraws the pickers, the
    // account section and the notes.
    connect(&sozlukIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });
    connect(&secenekIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, [this] { yenile(); });

    auto *dizi = dpxDikeyDuzen(this, 14);

    // The pickers start without options; yenile() at the end of the constructor fills them.
    turSecici_ = new DpxSecici<QString>(tur_, {}, [this](const QString &kod) { turSec(kod); });
    turSecici_->setObjectName(QStringLiteral("tur"));
    tarihKutusu_ = cariTarihKutusu();
    connect(tarihKutusu_, &QPushButton::clicked, this, [this] { tarihSec(); });
    dizi->addWidget(
        new DpxIkili(alan(QStringLiteral("İşlem Türü"), turSecici_, QStringLiteral("islem_turu")),
                     alan(QStringLiteral("Tarih"), tarihKutusu_, QStringLiteral("islem_tarihi"))));

    DpxGirdiAyari tutarAyari;
    tutarAyari.ipucu = QStringLiteral("0,00");
    tutarAyari.sayisal = true;
    tutarAyari.otomatikOdak = true;
    tutarAyari.enter = [this] {
        kaydet();
    };
    // Redraws only while an amount error is showing, so ordinary typing does not rebuild the form.
    // The first edit after such an error clears the other field errors too.
    tutarAyari.degisti = [this](const QString &) {
        if (alanHatalari_.contains(QStringLiteral("tutar"))) {
            alanHatalari_.clear();
            yenile();
        }
    };
    tutar_ = new DpxGirdi(tutarAyari);
    tutar_->setObjectName(QStringLiteral("tutar"));
    tutar_->alan()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QFont kalin = tutar_->alan()->font();
    kalin.setBold(true);
    tutar_->alan()->setFont(kalin);
    QList<DpxSecenek<QString>> yontemler;
    yontemSecici_ =
        new DpxSecici<QString>(QString(), yontemler, [this](const QString &kod) { yontem_ = kod; });
    yontemSecici_->setObjectName(QStringLiteral("odemeYontemi"));
    // alan() lays out label, control and error at positions 0, 1 and 2. Inserting at 2 therefore
    // puts the number line right under the input and pushes the error to 3; a change of order in
    // alan() has to be matched here.
    QWidget *tutarAlani = alan(QStringLiteral("Tutar (₺)"), tutar_, QStringLiteral("tutar"), true);
    // What will be saved, under the amount and above its error.
    qobject_cast<QVBoxLayout *>(tutarAlani->layout())
        ->insertWidget(2, new DpxSayiSatiri(tutar_->alan(), cariTutarKurali(), tutarAlani));
    dizi->addWidget(new DpxIkili(
        tutarAlani, alan(QStringLiteral("Ödeme Yöntemi"), yontemSecici_, QStringLiteral("odeme_yontemi"))));

    // The pick is stored even when it is 0, which from then on counts as a decision and switches
    // the default account off. The redraw updates the balance note below.
    hesapSecici_ = new DpxSecici<qint64>(0, {}, [this](const qint64 &id) {
        hesapSecimi_ = id;
        yenile();
    });
    hesapSecici_->setObjectName(QStringLiteral("hesap"));
    hesapBolumu_ = new QWidget;
    auto *hesapDizi = dpxDikeyDuzen(hesapBolumu_, 4);
    hesapDizi->addWidget(
        alan(QStringLiteral("Hesap (kasa/banka)"), hesapSecici_, QStringLiteral("hesap_id")));
    hesapNotu_ = cariKucukYazi(QStringLiteral("Seçilen kasa/banka hesabının bakiyesi de değişir."));
    hesapNotu_->setObjectName(QStringLiteral("hesapNotu"));
    hesapDizi->addWidget(hesapNotu_);
    dizi->addWidget(hesapBolumu_);
    yetkiNotu_ =
        cariKucukYazi(QStringLiteral("Hareket yalnız cari hesaba işlenir. Kasa/banka hesabına işlemek için "
                                     "Kasa & Banka ekleme yetkisi gerekir."));
    yetkiNotu_->setObjectName(QStringLiteral("yetkiNotu"));
    dizi->addWidget(yetkiNotu_);

    DpxGirdiAyari belgeAyari;
    belgeAyari.ipucu = QStringLiteral("Makbuz, dekont no …");
    belgeNo_ = new DpxGirdi(belgeAyari);
    belgeNo_->setObjectName(QStringLiteral("belgeNo"));
    belgeNo_->alan()->setMaxLength(kBelgeNoEnFazla);
    dizi->addWidget(alan(QStringLiteral("Belge No"), belgeNo_, QStringLiteral("belge_no")));

    aciklama_ = new QPlainTextEdit;
    aciklama_->setObjectName(QStringLiteral("aciklama"));
    aciklama_->setTabChangesFocus(true);
    aciklama_->setFont(dpxYazi(13));
    aciklama_->setFixedHeight(QFontMetrics(aciklama_->font()).lineSpacing() * 2 + 18);
    // Each arg() call works on its own literal before the parts are joined, so %1 to %3 in the
    // focus and disabled rules are separate from those in kAlanStili.
    aciklama_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { ") +
        kAlanStili.arg(Tema::stilRengi(Tema::Palet::gri200), Tema::stilRengi(Tema::Palet::gri900),
                       Tema::stilRengi(Tema::Palet::beyaz)) +
        QStringLiteral(" } QPlainTextEdit:focus { border-color: %1; }"
                       " QPlainTextEdit:disabled { background: %2; color: %3; }")
            .arg(Tema::stilRengi(Tema::Palet::mavi200), Tema::stilRengi(Tema::Palet::gri100),
                 Tema::stilRengi(Tema::Palet::gri400)));
    // Text over the limit is cut at its end: 503 characters become the first 500. setPlainText()
    // fires this signal again, but the text then has exactly 500 and the test stops the recursion.
    // It also moves the cursor to the start, hence the move to the end.
    connect(aciklama_, &QPlainTextEdit::textChanged, this, [this] {
        const QString m = aciklama_->toPlainText();
        if (m.size() > kAciklamaEnFazla) {
            aciklama_->setPlainText(m.left(kAciklamaEnFazla));
            aciklama_->moveCursor(QTextCursor::End);
        }
    });
    dizi->addWidget(alan(QStringLiteral("Açıklama"), aciklama_, QStringLiteral("aciklama")));

    // Left empty here; notlariCiz() draws the form-wide notes into it during yenile().
    hataYeri_ = dpxDikeyDuzen();
    dizi->addLayout(hataYeri_);

    // The key holds the account id, so an unsettled movement of one account does not turn up in
    // another's form. This has to come after the controls are built, because acikHareketiGoster()
    // writes into them.
    if (akisKur(QStringLiteral("cari-hareket:%1").arg(id_))) {
        hata_ =
            QStringLiteral("Bu cari için önceki bir hareketin sonucu belirsiz kaldı.\n") + kHareketBelirsiz;
        acikHareketiGoster();
    }
    yenile();
    // Taken after the restore and the first redraw, so neither a refilled form nor a kind
    // corrected by yenile() counts as a user's change at opening.
    acilisDegerleri_ = degerler();
}

CariHareketPenceresi::~CariHareketPenceresi() = default;

// The form shows the open movement itself: the note asks to look for its amount and date on the
// statement, and saving it untouched sends the same request again.
void CariHareketPenceresi::acikHareketiGoster() {
    const std::optional<Json> &g = akis().govde();
    if (!g || !g->is_object())
        return;
    // A missing key and a value that is not a string both read as empty text.
    const auto metin = [&g](const char *anahtar) {
        const auto it = g->find(anahtar);
        return it != g->end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
    };
    // Kind and date keep their starting values when the body has no usable ones. The optional
    // fields further down are overwritten even with empty text, since kaydet() leaves empty ones
    // out of the body.
    if (const QString t = metin("islem_turu"); !t.isEmpty())
        tur_ = t;
    if (const QDate d = QDate::fromString(metin("islem_tarihi"), Qt::ISODate); d.isValid())
        tarih_ = d;
    yontem_ = metin("odeme_yontemi");
    const auto hesap = g->find("hesap_id");
    // A body without an account becomes an explicit 0, not an empty pick. An empty pick would let
    // secilenHesap() fill in the default account, and the untouched form would no longer match the
    // stored body.
    hesapSecimi_ = hesap != g->end() && hesap->is_number_integer() ? hesap->get<qint64>() : 0;
    // The body carries the amount in machine form, so it is read and written again in the form's
    // own notation. Text that cannot be read is shown unchanged.
    const std::optional<double> acikTutar = dpxSayiMetniOku(metin("tutar"));
    tutar_->setMetin(acikTutar ? dpxSayiYaz(*acikTutar) : metin("tutar"));
    belgeNo_->setMetin(metin("belge_no"));
    aciklama_->setPlainText(metin("aciklama"));
}

// Snapshot compared by kirli(). Text is trimmed, so spaces at the ends are no change. An empty
// account pick is written as -1 to keep it apart from 0, the deliberate choice of no account.
QStringList CariHareketPenceresi::degerler() const {
    return {tur_,
            crGun(tarih_),
            tutar_->metin().trimmed(),
            yontem_,
            QString::number(hesapSecimi_.value_or(-1)),
            belgeNo_->metin().trimmed(),
            aciklama_->toPlainText().trimmed()};
}

bool CariHareketPenceresi::kirli() const {
    return degerler() != acilisDegerleri_;
}

// Wraps a control with its label and a hidden error line, and registers that line under anahtar.
// The keys are the field names used in the JSON body; yenile() finds the message for a field by
// the same key, so each field needs its own.
QWidget *CariHareketPenceresi::alan(const QString &etiket, QWidget *kontrol, const QString &anahtar,
                                    bool zorunlu) {
    auto *blok = new QWidget;
    auto *d = dpxDikeyDuzen(blok, 4);
    d->addWidget(new DpxEtiket(etiket, zorunlu));
    d->addWidget(kontrol);
    QLabel *hata = cariKucukYazi(QString(), true);
    hata->setObjectName(QStringLiteral("hata-") + anahtar);
    hata->hide();
    d->addWidget(hata);
    hataEtiketleri_.insert(anahtar, hata);
    return blok;
}

// An answer without kinds is treated like no answer, since the form cannot work without one. An
// empty list of payment methods does not trigger this; yenile() handles that case itself.
const HareketSozlugu &CariHareketPenceresi::sozluk() const {
    const auto &d = sozlukIzleme_.durum();
    if (d.deger && !d.deger->turler.isEmpty())
        return *d.deger;
    return yerlesikSozluk();
}

// Empty until the options arrive; callers treat that as unknown, not as a missing right.
std::optional<CariFormSecenekleri> CariHareketPenceresi::secenekler() const {
    return secenekIzleme_.durum().deger;
}

// With tur_ set to a code the dictionary lacks, the result is the first listed kind; the built-in
// dictionary would give "tahsilat".
std::optional<HareketTuru> CariHareketPenceresi::gecerliTur() const {
    const HareketSozlugu &s = sozluk();
    if (std::optional<HareketTuru> t = s.tur(tur_))
        return t;
    if (s.turler.isEmpty())
        return std::nullopt;
    return s.turler.first();
}

QString CariHareketPenceresi::baslik() const {
    QString b = QStringLiteral("Cari Hareketi");
    if (tur_ == u"tahsilat")
        b = QStringLiteral("Tahsilat Al");
    else if (tur_ == u"odeme")
        b = QStringLiteral("Ödeme Yap");
    return b + QStringLiteral(" · ") + ad_;
}

// Emptying the account pick brings the default account back for the new kind: after picking
// account 4 for a collection, switching to a payment proposes the default again.
void CariHareketPenceresi::turSec(const QString &kod) {
    tur_ = kod;
    hesapSecimi_.reset();
    yenile();
}

// Can be run any number of times, but only once the constructor has made the controls, as it
// writes to them without checks. It may also change tur_, which baslik() and kaydet() read
// directly.
void CariHareketPenceresi::yenile() {
    const HareketSozlugu &s = sozluk();
    // The picker shows its first kind when the starting one is not listed: that is what gets sent.
    const std::optional<HareketTuru> tur = gecerliTur();
    if (tur && tur->kod != tur_)
        tur_ = tur->kod;
    QList<DpxSecenek<QString>> turler;
    for (const HareketTuru &t : s.turler)
        turler.append({t.kod, turEtiketi(t)});
    turSecici_->setOgeler(turler);
    turSecici_->setDeger(tur_);

    tarihKutusu_->setText(QStringLiteral("📅  ") + crTarih(crGun(tarih_)));

    QList<DpxSecenek<QString>> yontemler{{QString(), QStringLiteral("Seçilmedi")}};
    // A dictionary can list kinds and still have no payment methods; only the methods are then
    // taken from the built-in one.
    const QStringList kodlar =
        s.odemeYontemleri.isEmpty() ? yerlesikSozluk().odemeYontemleri : s.odemeYontemleri;
    for (const QString &k : kodlar)
        yontemler.append({k, yontemEtiketi(k)});
    yontemSecici_->setOgeler(yontemler);
    yontemSecici_->setDeger(yontem_);

    const std::optional<CariFormSecenekleri> sec = secenekler();
    const bool hesabaIslenir = tur && tur->hesabaIslenir;
    // The account section and the permission note exclude each other, and both stay hidden until
    // the options have arrived, so no one is told a right is missing before that is known.
    hesapBolumu_->setVisible(sec && sec->hesapYetkisi && hesabaIslenir);
    yetkiNotu_->setVisible(sec && !sec->hesapYetkisi && hesabaIslenir);
    const qint64 hesap = secilenHesap(sec, tur, hesapSecimi_);
    if (sec) {
        // Id 0 is the entry for not posting to an account, matching the 0 that secilenHesap()
        // returns. It is there even when the account list is empty.
        QList<DpxSecenek<qint64>> hesaplar{{0, QStringLiteral("Hesaba işleme")}};
        for (const FinansHesabi &h : sec->finansHesaplari)
            hesaplar.append({h.id, h.etiket()});
        hesapSecici_->setOgeler(hesaplar);
    }
    hesapSecici_->setDeger(hesap);
    hesapNotu_->setVisible(hesap > 0);

    // A key without a message gives empty text, which hides its line; clearing alanHatalari_ and
    // redrawing is therefore enough to remove old errors.
    for (auto it = hataEtiketleri_.begin(); it != hataEtiketleri_.end(); ++it) {
        const QString m = alanHatalari_.value(it.key());
        it.value()->setText(m);
        it.value()->setVisible(!m.isEmpty());
    }
    if (QWidget *satir = notlariCiz(hataYeri_)) {
        // The window's body scrolls when it is taller than the screen (1100 × 700): the first
        // time the outcome is open, its two ways out are brought into view under the note
        // instead of lying under the save row. The save row itself stays where it is.
        if (!belirsizGosterildi_) {
            // A further redraw may delete the row before the timer fires, so it is held by a
            // guarded pointer and tested again before use.
            QPointer<QWidget> yer = satir;
            QTimer::singleShot(0, this, [yer] {
                // The row's layout, then the window's growth up to the screen, come first.
                for (int i = 0; i < 3; ++i)
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                if (!yer)
                    return;
                // Walks up to the nearest scroll area; without one, nothing is scrolled.
                for (QWidget *w = yer->parentWidget(); w; w = w->parentWidget())
                    if (auto *alan = qobject_cast<QScrollArea *>(w)) {
                        alan->ensureWidgetVisible(yer, 0, 8);
                        return;
                    }
            });
        }
    }
    // Updated after the test above, so the view jumps once per unsettled outcome and not on each
    // redraw. Once the outcome is settled the flag drops, and a later one scrolls again.
    belirsizGosterildi_ = belirsiz();
    if (pencere_) {
        if (auto *b = pencere_->findChild<QLabel *>(QStringLiteral("baslik")))
            b->setText(baslik());
    }
}

// Also run by Enter in the amount box, so the busy test has to be here and not only on a button.
void CariHareketPenceresi::kaydet() {
    if (mesgul())
        return;
    const DpxSayiOkumasi okuma = dpxSayiCoz(tutar_->metin(), cariTutarKurali());
    // An empty box, a zero and a negative amount get the "greater than zero" message; text that
    // cannot be read gets the reader's own message.
    if (!okuma.tamam() || okuma.deger <= 0) {
        alanHatalari_ = {{QStringLiteral("tutar"), okuma.tamam() || okuma.bos()
                                                       ? QStringLiteral("Tutar sıfırdan büyük olmalı.")
                                                       : okuma.hata}};
        yenile();
        return;
    }
    // The amount as it was read, in the machine form: the server never reads the typed text its
    // own way ("2.000" is two thousand here).
    const QString tutarMetni = dpxSayiMetni(okuma.deger);
    const qint64 hesap = secilenHesap(secenekler(), gecerliTur(), hesapSecimi_);
    hata_.clear();
    alanHatalari_.clear();
    // Optional fields are left out when empty, not sent as empty text. The comparison with the
    // stored body below relies on this: the same form content has to give the same JSON.
    Json govde{{"cari_id", id_},
               {"islem_turu", tur_.toStdString()},
               {"tutar", tutarMetni.toStdString()},
               {"islem_tarihi", crGun(tarih_).toStdString()}};
    if (!yontem_.isEmpty())
        govde["odeme_yontemi"] = yontem_.toStdString();
    if (const QString b = belgeNo_->metin().trimmed(); !b.isEmpty())
        govde["belge_no"] = b.toStdString();
    if (const QString a = aciklama_->toPlainText().trimmed(); !a.isEmpty())
        govde["aciklama"] = a.toStdString();
    if (hesap > 0)
        govde["hesap_id"] = hesap;
    // An unchanged body passes and is sent again. If the open movement was 100 and the amount now
    // reads 150, it stops here; typing 100 again lets it through.
    if (belirsiz() && akis().govde() != govde) {
        // Another movement waits until the open one is settled.
        hata_ = QStringLiteral(
                    "Bilgiler değişti, ama önceki hareket kaydedilmiş olabilir: önce onu sonuçlandırın.\n") +
                kHareketBelirsiz;
        yenile();
        return;
    }
    gonder(std::move(govde));
}

// Only drops the field errors; the labels follow at the next yenile().
void CariHareketPenceresi::acikKaldi() {
    alanHatalari_.clear();
}

// Messages reach the form by key: one is shown under a field if its key equals the one given to
// alan().
void CariHareketPenceresi::reddedildi(const CariHata &hata) {
    alanHatalari_ = hata.hatalar();
}

QCoro::Task<> CariHareketPenceresi::tarihSec() {
    if (mesgul())
        co_return;
    // The form can be destroyed while the date dialog is awaited. The guarded pointer is tested
    // before any member is touched after the wait; an invalid result means no date was chosen and
    // leaves tarih_ alone.
    QPointer<CariHareketPenceresi> ben = this;
    const std::pair<QDate, QDate> aralik = cariHareketTarihAraligi(QDate::currentDate());
    const QString baslik = QStringLiteral("İşlem tarihi");
    const QString ad = QStringLiteral("cari-hareket-tarih-pencere");
    const QVariant secilen = co_await cariTarihSec(window(), tarih_, aralik, baslik, ad);
    if (!ben || !secilen.isValid())
        co_return;
    tarihAyarla(secilen.toDate());
}

// Name and kind are taken by value, so they stay alive in the coroutine; kapsayici is a reference
// and has to outlive the window. The two messages are named locals for the same reason: they last
// until the awaited call ends.
QCoro::Task<bool> cariHareketPenceresi(QWidget *baglam, Kapsayici &kapsayici, QString ad, qint64 id,
                                       QString tur) {
    auto *govde = new CariHareketPenceresi(kapsayici, std::move(ad), id, std::move(tur));
    const QString uyari = QStringLiteral("Hareket kaydedildi, ancak…");
    const QString tamam = QStringLiteral("Hareket kaydedildi.");
    co_return co_await CariHareketGovdesi::ac(baglam, govde, uyari, tamam);
}

} // namespace tarvix
