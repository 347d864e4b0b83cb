/*
 * Builds the small input controls and hands their content back as plain text. ZenginGirdi has no
 * state beyond its text field: a tool button reads text and selection into a TklZenginDenetci,
 * changes that and writes it back. TarihGirdi takes a date by typing or from a picker, and both
 * ways end in the same field and the degisti signal. The picker is one replaceable function shared
 * by every TarihGirdi, and its answer arrives later, so callbacks hold guarded pointers.
 */
#include "app/ekranlar/teklif/ek/sz_girdiler.h"

#include "app/core/tema.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/ekranlar/teklif/editor/tkl_zengin_girdi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_tarih_sor.h"
#include "app/kit/dpx_baglanti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_yazi.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextCursor>
#include <QVBoxLayout>

namespace tarvix {

namespace {

// Line spacing of the widget's current font times the line count, plus a fixed 14: with a spacing
// of 16, three lines give 16 * 3 + 14 = 62. A height already set from it does not follow a later
// font change.
int satirYuksekligi(const QWidget *w, int satir) {
    const QFontMetrics fm(w->font());
    return fm.lineSpacing() * satir + 14;
}

// The program's one date picker, named for this module's tests.
QCoro::Task<std::optional<QDate>> varsayilanSecici(QWidget *baglam, QDate ilk, QDate enAz, QDate enFazla) {
    DpxTarihSorusu soru;
    soru.baslangic = ilk;
    soru.enAz = enAz;
    soru.enFazla = enFazla;
    soru.takvimAdi = QStringLiteral("sz-takvim");
    co_return co_await dpxTarihSor(baglam, std::move(soru));
}

// The function-local static is built on first use, so it is ready for any caller whatever the
// start-up order. It is returned by reference because seciciAyarla assigns through it.
sz::TarihGirdi::Secici &secici() {
    static sz::TarihGirdi::Secici s = varsayilanSecici;
    return s;
}

} // namespace

ZenginGirdi::ZenginGirdi(const QString &isaretleme, const QString &anahtar, QWidget *ust) : QWidget(ust) {
    setObjectName(anahtar);
    auto *dizi = dpxDikeyDuzen(this, 4);
    auto *arac = new QHBoxLayout;
    arac->setSpacing(2);
    const auto dugme = [this, arac](Ikon simge, const QString &ipucu, std::function<void(ZenginGirdi &)> is) {
        // The button's action holds a guarded pointer and its own copy of the step to run, so a
        // call after the field is gone does nothing.
        QPointer<ZenginGirdi> ben = this;
        arac->addWidget(sz::ikonDugme(simge, ipucu, [ben, is] {
            if (ben)
                is(*ben);
        }));
    };
    // The bold and italic marks here are the ones sz::duzMetin strips for plain display; a change
    // of mark has to be made in both places.
    dugme(Ikon{0xf032}, QStringLiteral("Kalın"), [](ZenginGirdi &g) { g.sar(QStringLiteral("**")); });
    dugme(Ikon{0xf033}, QStringLiteral("İtalik"), [](ZenginGirdi &g) { g.sar(QStringLiteral("_")); });
    dugme(Ikon{0xf0ca}, QStringLiteral("Madde işaretli liste"), [](ZenginGirdi &g) { g.listele(false); });
    dugme(Ikon{0xf0cb}, QStringLiteral("Numaralı liste"), [](ZenginGirdi &g) { g.listele(true); });
    arac->addStretch(1);
    dizi->addLayout(arac);
    girdi_ = new QPlainTextEdit(isaretleme, this);
    girdi_->setObjectName(anahtar + QStringLiteral("-metin"));
    girdi_->setStyleSheet(sz::cokSatirSusu(false));
    // Tab moves to the next control instead of typing a tab character, so the form can be walked
    // with the keyboard.
    girdi_->setTabChangesFocus(true);
    girdi_->setMinimumHeight(satirYuksekligi(girdi_, 8));
    girdi_->setMaximumHeight(satirYuksekligi(girdi_, 14));
    dizi->addWidget(girdi_);
}

QString ZenginGirdi::metin() const {
    return girdi_->toPlainText();
}

TklZenginDenetci ZenginGirdi::denetci() const {
    return tklZenginOku(girdi_);
}

void ZenginGirdi::uygula(const TklZenginDenetci &d) {
    tklZenginYaz(girdi_, d);
}

void ZenginGirdi::sar(const QString &isaret) {
    // Read afresh on each call, so the change applies to the text and selection as they are now;
    // uygula then writes the result back to the field.
    TklZenginDenetci d = denetci();
    d.sar(isaret);
    uygula(d);
}

void ZenginGirdi::listele(bool numarali) {
    TklZenginDenetci d = denetci();
    d.listele(numarali);
    uygula(d);
}

namespace sz {

QString cokSatirSusu(bool kilitli) {
    // The type selector also matches subclasses, so the same sheet serves the plain QPlainTextEdit
    // in ZenginGirdi and CokSatir.
    return QStringLiteral("QPlainTextEdit { background: %1; border: 1px solid %2; border-radius: 8px; "
                          "padding: 4px 6px; color: %3; }")
        .arg(Tema::stilRengi(kilitli ? Tema::Palet::gri100 : Tema::Palet::beyaz),
             Tema::stilRengi(Tema::Palet::gri200),
             Tema::stilRengi(kilitli ? Tema::Palet::gri500 : Tema::Palet::gri800));
}

CokSatir::CokSatir(const QString &metin, bool kilitli, const QString &ipucu, QWidget *ust)
    : QPlainTextEdit(metin, ust) {
    setPlaceholderText(ipucu);
    setTabChangesFocus(true);
    setMinimumHeight(satirYuksekligi(this, 2));
    setMaximumHeight(satirYuksekligi(this, 4));
    kilitAyarla(kilitli);
}

void CokSatir::kilitAyarla(bool kilitli) {
    kilitli_ = kilitli;
    setReadOnly(kilitli);
    // Read-only alone would still let the field take focus; NoFocus also takes it out of the Tab
    // order. Unlocking brings back focus by Tab and by click.
    setFocusPolicy(kilitli ? Qt::NoFocus : Qt::StrongFocus);
    setStyleSheet(cokSatirSusu(kilitli));
}

QSize CokSatir::sizeHint() const {
    // Worked out from the font each time a layout asks; three lines lie between the limits of two
    // and four set in the constructor.
    return {240, satirYuksekligi(this, 3)};
}

QSize CokSatir::minimumSizeHint() const {
    return {80, satirYuksekligi(this, 2)};
}

QLabel *etiket(const QString &metin, qreal boyut, QRgb renk, QFont::Weight agirlik) {
    QLabel *l = dpxDuzEtiket(metin);
    l->setFont(dpxYazi(boyut, agirlik));
    l->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(renk)));
    return l;
}

TklSimgeDugme *ikonDugme(Ikon simge, const QString &ipucu, std::function<void()> eylem,
                         std::optional<QRgb> renk, QWidget *ust) {
    auto *d = new TklSimgeDugme(simge, ipucu, std::move(eylem), renk, 13, ust);
    d->setMinimumSize(30, 30);
    return d;
}

DpxDugme *cip(const QString &etiket, bool secili, std::function<void()> sec, const QMargins &ic,
              const QString &nesneAdi) {
    auto *d = new DpxDugme({.etiket = etiket, .birincil = secili, .eylem = std::move(sec), .ic = ic});
    d->setObjectName(nesneAdi);
    return d;
}

TklUyari *uyari(const QString &metin, bool ciddi, const QString &anahtar, QWidget *ust) {
    auto *u = new TklUyari({.mesaj = metin, .simge = Ikon{0xf071}, .hata = ciddi}, ust);
    // Without a key the object name is left alone rather than overwritten with an empty one.
    if (!anahtar.isEmpty())
        u->setObjectName(anahtar);
    return u;
}

std::pair<QDate, QDate> tarihAraligi(const QDate &bugun) {
    // Only the year of bugun counts: any day of 2024 gives 01.01.1974 to 31.12.2074. Fixed days
    // that exist in every year keep 29 February from producing an invalid date.
    return {QDate(bugun.year() - 50, 1, 1), QDate(bugun.year() + 50, 12, 31)};
}

QDate tarihBaslangici(const QString &metin, const QDate &bugun) {
    // Unreadable text (nullopt) and an empty field (an empty string) both fall through to bugun.
    // "5.3.2024" becomes "2024-03-05" and so 5 March 2024.
    const std::optional<QString> iso = isoTarih(metin);
    if (iso && !iso->isEmpty())
        return QDate::fromString(*iso, QStringLiteral("yyyy-MM-dd"));
    return bugun;
}

TarihGirdi::TarihGirdi(const QString &metin, bool kilitli, const QString &anahtar, QWidget *ust)
    : QWidget(ust) {
    setObjectName(anahtar);
    auto *dizi = dpxYatayDuzen(this);
    QPointer<TarihGirdi> ben = this;
    // Made before the field, which takes the button as its suffix.
    takvim_ = ikonDugme(Ikon{0xf073}, QStringLiteral("Takvimden seç"), [ben] {
        if (ben)
            ben->takvimiAc();
    });
    girdi_ = new DpxGirdi({.metin = metin,
                           .ipucu = QStringLiteral("GG.AA.YYYY"),
                           .sonEk = takvim_,
                           .degisti =
                               [ben](const QString &t) {
                                   if (ben)
                                       Q_EMIT ben->degisti(t);
                               }},
                          this);
    dizi->addWidget(girdi_);
    // Comes last because it acts on both girdi_ and takvim_.
    kilitAyarla(kilitli);
}

QString TarihGirdi::metin() const {
    return girdi_->metin();
}

void TarihGirdi::metinAyarla(const QString &metin) {
    girdi_->setMetin(metin);
}

void TarihGirdi::kilitAyarla(bool kilitli) {
    kilitli_ = kilitli;
    girdi_->setSaltOkunur(kilitli);
    takvim_->setVisible(!kilitli);
}

void TarihGirdi::seciciAyarla(Secici s) {
    // An empty function puts the built-in picker back, so takvimiAc never finds an empty one to
    // call. The change also reaches fields that already exist, since they look the picker up at
    // each opening.
    secici() = s ? std::move(s) : Secici(varsayilanSecici);
}

void TarihGirdi::takvimiAc() {
    // Hiding the button is not enough: this method is public and can be called on a locked field.
    if (kilitli_)
        return;
    const QDate bugun = QDate::currentDate();
    const auto [enAz, enFazla] = tarihAraligi(bugun);
    const QDate ilk = tarihBaslangici(metin(), bugun);
    QPointer<TarihGirdi> ben = this;
    Secici s = secici();
    QCoro::Task<std::optional<QDate>> is = s(window(), ilk, enAz, enFazla);
    // takvimiAc returns without waiting for the choice. When the answer comes the field may be
    // gone, or no day may have been chosen; either way nothing is written and no signal is sent.
    std::move(is).then([ben](std::optional<QDate> gun) {
        if (!ben || !gun || !gun->isValid())
            return;
        // This form is one isoTarih reads back, so the next opening starts on the chosen day.
        const QString t = gun->toString(QStringLiteral("dd.MM.yyyy"));
        ben->girdi_->setMetin(t);
        Q_EMIT ben->degisti(t);
    });
}

} // namespace sz

// Static because the constructor calls it while preparing the arguments of its base class, before
// the object exists.
QString TklYenilemeHatasi::metin(const QString &hata) {
    return QStringLiteral("Liste yenilenemedi, eski veri gösteriliyor: ") + hata;
}

TklYenilemeHatasi::TklYenilemeHatasi(const QString &hata, std::function<void()> yenidenDene, QWidget *ust)
    : TklUyari({.mesaj = metin(hata),
                .simge = Ikon{0xf071},
                .son = new DpxBaglanti(QStringLiteral("Yeniden dene"), std::move(yenidenDene)),
                .hata = true},
               ust) {
    setObjectName(QStringLiteral("tk-yenileme-hatasi"));
}

} // namespace tarvix
