/*
 * Keeps the footer of a form window in step with three things: whether the form is editable,
 * whether a primary action is given and whether it is busy. Each change is stored first and then
 * altiGuncelle sets labels, click, fading and tooltip anew. A click on the primary button only
 * emits kaydetIstendi, and the handler connected in the constructor runs the action. The other
 * widgets are independent pieces: a loading or failure placeholder, an information row that paints
 * its own box, and a caption with a length counter.
 */
#include "app/ekranlar/dijital/plan/dj_plan_kabugu.h"

#include "app/core/tema.h"
#include "app/ekranlar/dijital/dj_hata_metni.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_etiket.h"
#include "app/kit/dpx_eylem_cubugu.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

constexpr Ikon kYenile{0xf2f9};

// Copies out of the Ayar instead of moving, because the constructor still reads birincilEtiket
// from it after the base class is built. The primary action is left out on purpose of the base
// settings: the shell holds it itself.
DpxFormPenceresi::Ayar formAyari(DjPlanKabugu::Ayar &a) {
    DpxFormPenceresi::Ayar f;
    f.baslik = a.baslik;
    f.govde = a.govde;
    f.enFazlaGenislik = a.genislik;
    f.birincilEtiket = a.birincilEtiket;
    f.mesgulEtiket = QStringLiteral("Kaydediliyor…");
    f.altBaslik = a.altBaslik;
    f.mesgulCubugu = true;
    return f;
}

} // namespace

DjPlanKabugu::DjPlanKabugu(Ayar ayar, QWidget *ust)
    : DpxFormPenceresi(formAyari(ayar), ust), duzenlenebilir_(ayar.duzenlenebilir),
      birincilEylem_(std::move(ayar.birincilEylem)), birincilEtiket_(ayar.birincilEtiket),
      pasifIpucu_(ayar.pasifIpucu) {
    setObjectName(QStringLiteral("djPlanKabugu"));
    if (auto *kapat = findChild<QWidget *>(QStringLiteral("kapat")))
        kapat->setToolTip(QStringLiteral("Kapat (Esc)"));
    for (QWidget *w : std::as_const(ayar.ekEylemler))
        altSolaEkle(w);
    if (QWidget *alt = vazgecDugmesi()->parentWidget())
        dpxEylemCubuguIsaretle(alt);
    // Ctrl+S and the primary button ask the same: only while a primary action is given.
    connect(this, &DpxFormPenceresi::kaydetIstendi, this, [this] {
        // Checked when the signal arrives, so a Ctrl+S during a save or without an action ends
        // here.
        if (birincilEylem_ && !mesgul()) {
            // Running a copy also covers an action that calls durumAyarla and so replaces
            // birincilEylem_ in the middle of the call.
            const auto e = birincilEylem_; // it may close the window
            e();
        }
    });
    // Set before the first altiGuncelle, which reads mesgul() to decide on the fading.
    if (ayar.mesgul)
        mesgulAyarla(true);
    altiGuncelle();
    // A save that sets the state's busy flag itself (the one save) redraws the footer too.
    connect(&durum(), &DpxFormDurumu::mesgulDegisti, this, &DjPlanKabugu::altiGuncelle);
}

DjPlanKabugu::~DjPlanKabugu() = default;

// Replaces all three values at once: a call without pasifIpucu clears the earlier hint, and an
// empty action turns saving off.
void DjPlanKabugu::durumAyarla(bool duzenlenebilir, std::function<void()> birincilEylem,
                               const QString &pasifIpucu) {
    duzenlenebilir_ = duzenlenebilir;
    birincilEylem_ = std::move(birincilEylem);
    pasifIpucu_ = pasifIpucu;
    altiGuncelle();
}

void DjPlanKabugu::birincilEtiketiAyarla(const QString &etiket) {
    birincilEtiket_ = etiket;
    altiGuncelle();
}

void DjPlanKabugu::mesgulOl(bool mesgul) {
    mesgulAyarla(mesgul);
    altiGuncelle();
}

// Can be called any number of times, since it derives the whole footer from the current state and
// keeps nothing from the previous call.
void DjPlanKabugu::altiGuncelle() {
    vazgecEtiketiAyarla(duzenlenebilir_ ? QStringLiteral("Vazgeç") : QStringLiteral("Kapat"));
    const QPointer<DjPlanKabugu> ben(this);
    if (!duzenlenebilir_) {
        // Only "Kapat": an empty primary without an action is not shown.
        birincilAyarla(QString(), {});
    } else if (birincilEylem_) {
        // Emits the signal instead of calling the action, so the button passes the same busy check
        // as the shortcut. The guarded pointer covers a shell that is already gone.
        birincilAyarla(birincilEtiket_, [ben] {
            if (ben)
                Q_EMIT ben->kaydetIstendi();
        });
    } else {
        birincilAyarla(birincilEtiket_, {});
    }
    DpxDugme *b = birincilDugme();
    // Faded only when editable, without an action and not busy. During a save the button stays at
    // full strength and shows no hint, even if no action is set.
    const bool soluk = duzenlenebilir_ && !birincilEylem_ && !mesgul();
    if (soluk) {
        // An effect from an earlier call is reused, so repeated updates do not create a new one
        // each time.
        auto *etki = qobject_cast<QGraphicsOpacityEffect *>(b->graphicsEffect());
        if (!etki) {
            etki = new QGraphicsOpacityEffect(b);
            b->setGraphicsEffect(etki);
        }
        etki->setOpacity(0.5);
    } else {
        // Passing null makes Qt delete the installed effect, which brings back full opacity.
        b->setGraphicsEffect(nullptr);
    }
    b->setToolTip(soluk ? pasifIpucu_ : QString());
}

QCoro::Task<bool> djPlanKabuguAc(QWidget *baglam, DjPlanKabugu *kabuk, std::function<bool()> kirli,
                                 std::function<QCoro::Task<bool>()> soru) {
    if (kirli)
        kabuk->kirliIslevAyarla(std::move(kirli));
    FormPenceresiAyari ayar;
    ayar.soru = std::move(soru);
    const QVariant sonuc = co_await formPenceresiAc(baglam, kabuk, std::move(ayar));
    // A window closed without a result yields an invalid QVariant and counts as false, the same as
    // an explicit false.
    co_return sonuc.isValid() && sonuc.toBool();
}

// --- DjPlanYukleniyor ---

DjPlanYukleniyor::DjPlanYukleniyor(std::exception_ptr hata, std::function<void()> yeniden, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("djPlanYukleniyor"));
    auto *dikey = dpxDikeyDuzen(this, 12, {0, 36, 0, 36});
    // Without an error the spinner is the whole content and hataMetni_ stays empty. The widget
    // does not switch states later; a failure needs a new one built with the exception.
    if (!hata) {
        dikey->addWidget(DpxDonenSimge::halka(this), 0, Qt::AlignHCenter);
        return;
    }
    hataMetni_ = djHataMetni(hata);
    auto *metin = new QLabel(hataMetni_, this);
    metin->setObjectName(QStringLiteral("hataMetni"));
    // Plain text shows any markup characters in the error message as they are.
    metin->setTextFormat(Qt::PlainText);
    metin->setWordWrap(true);
    metin->setAlignment(Qt::AlignCenter);
    metin->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(Tema::Palet::kirmizi600)));
    dikey->addWidget(metin);
    auto *dugme = new DpxDugme(
        {.etiket = QStringLiteral("Tekrar dene"), .simge = kYenile, .eylem = std::move(yeniden)}, this);
    dugme->setObjectName(QStringLiteral("tekrarDene"));
    dikey->addWidget(dugme, 0, Qt::AlignHCenter);
}

// --- DjPlanBilgiSatiri ---

DjPlanBilgiSatiri::DjPlanBilgiSatiri(QString metin, Ikon ikon, QColor on, QColor arka, QWidget *ust)
    : QWidget(ust), on_(on), arka_(arka) {
    setObjectName(QStringLiteral("djPlanBilgiSatiri"));
    auto *yatay = dpxYatayDuzen(this, 8, {12, 9, 12, 9});
    auto *simge = new QLabel(this);
    simge->setFont(ikonYaziTipi(ikon.stil, 12));
    // Built from the full code point, since a code above 0xFFFF would not fit one QChar.
    simge->setText(QString::fromUcs4(&ikon.kod, 1));
    // HexArgb keeps the alpha part of the colour, which the default name() would drop.
    simge->setStyleSheet(QStringLiteral("color: %1;").arg(on.name(QColor::HexArgb)));
    yatay->addWidget(simge, 0, Qt::AlignTop);
    metin_ = new QLabel(std::move(metin), this);
    metin_->setObjectName(QStringLiteral("metin"));
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    metin_->setFont(dpxYazi(12.5));
    metin_->setStyleSheet(QStringLiteral("color: %1;").arg(on.name(QColor::HexArgb)));
    yatay->addWidget(metin_, 1);
}

// Made with new: ust owns the row, and without a parent the caller does.
DjPlanBilgiSatiri *DjPlanBilgiSatiri::notr(const QString &metin, Ikon ikon, QWidget *ust) {
    return new DjPlanBilgiSatiri(metin, ikon, QColor::fromRgba(kNotrOn), QColor::fromRgba(kNotrArka), ust);
}

DjPlanBilgiSatiri *DjPlanBilgiSatiri::hata(const QString &metin, QWidget *ust) {
    return new DjPlanBilgiSatiri(metin, kUyari, QColor::fromRgba(kHataOn), QColor::fromRgba(kHataArka), ust);
}

void DjPlanBilgiSatiri::metinAyarla(const QString &metin) {
    metin_->setText(metin);
}

QString DjPlanBilgiSatiri::metin() const {
    return metin_->text();
}

void DjPlanBilgiSatiri::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromRgba(Tema::Palet::gri200), 1));
    p.setBrush(arka_);
    // Moving each edge in by half a pixel centres the 1-pixel border on whole pixels and keeps it
    // inside the widget: at width 100 the line runs at 0.5 and 99.5 and covers 0 to 1 and 99 to
    // 100.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// --- DjPlanSayacliEtiket ---

DjPlanSayacliEtiket::DjPlanSayacliEtiket(QString etiket, int sayi, int sinir, bool zorunlu, QWidget *ust)
    : QWidget(ust), sayi_(sayi), sinir_(sinir) {
    auto *yatay = dpxYatayDuzen(this, 8);
    etiket_ = new DpxEtiket(etiket, zorunlu, this);
    yatay->addWidget(etiket_, 1, Qt::AlignBottom);
    sayac_ = new QLabel(this);
    sayac_->setObjectName(QStringLiteral("sayac"));
    yatay->addWidget(sayac_, 0, Qt::AlignBottom);
    ciz();
}

void DjPlanSayacliEtiket::sayiAyarla(int sayi) {
    // An unchanged count skips setting font and style sheet again, which matters when this is
    // called on each keystroke.
    if (sayi == sayi_)
        return;
    sayi_ = sayi;
    ciz();
}

QString DjPlanSayacliEtiket::sayacMetni() const {
    return QStringLiteral("%1 / %2").arg(sayi_).arg(sinir_);
}

void DjPlanSayacliEtiket::ciz() {
    sayac_->setText(sayacMetni());
    // The limit itself is still allowed: "255 / 255" stays grey and "256 / 255" turns bold red,
    // matching the > in DjPlanFormu::denetle.
    const bool asti = asildi();
    sayac_->setFont(dpxYazi(11.5, asti ? QFont::Bold : QFont::Normal));
    sayac_->setStyleSheet(QStringLiteral("color: %1;")
                              .arg(Tema::stilRengi(asti ? Tema::Palet::kirmizi600 : Tema::Palet::gri400)));
}

} // namespace tarvix
