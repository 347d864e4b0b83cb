#include "dpx_girdi.h"

#include "app/kit/dpx_girdi_turu.h"
#include "app/core/tema.h"
#include "app/kit/dpx_duzen.h"

#include "dpx_yazi.h"
#include "dpx_yuvarlak_kutu.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>

namespace tarvix {

namespace {

constexpr qreal kYaziBoyu = 12.8;
constexpr qreal kKose = 10;
constexpr int kYatayBosluk = 12;
constexpr int kDikeyBosluk = 10;
constexpr int kOnEkEnAz = 34;
constexpr int kSonEkEnAz = 30;

constexpr QRgb kYazi = Tema::Palet::gri900;
constexpr QRgb kSaltOkunurYazi = Tema::Palet::gri600;
constexpr QRgb kIpucu = Tema::alanIpucu;
constexpr QRgb kDolgu = Tema::Palet::beyaz;
constexpr QRgb kSaltOkunurDolgu = Tema::Palet::gri50;
// Disabled (held while a write's outcome is open, off for the state): a greyer fill than a
// read-only field's, faded text.
constexpr QRgb kKapaliDolgu = Tema::Palet::gri100;
constexpr QRgb kKapaliYazi = Tema::Palet::gri400;
constexpr QRgb kKenar = Tema::alanKenari;
constexpr QRgb kOdakKenari = Tema::Palet::mavi300;

// Lets only digits and the two separators through, also out of pasted text: "-12,5" becomes
// "12,5". The caret keeps its place among the characters that stay. A field whose reader refuses
// a negative number keeps the "-" (eksiGecer), so "-5" is refused rather than taken as 5.
class SayiSuzgeci : public QValidator {
public:
    SayiSuzgeci(bool eksiGecer, QObject *ust) : QValidator(ust), eksiGecer_(eksiGecer) {}

    void eksiyiGecir() { eksiGecer_ = true; }

    State validate(QString &metin, int &konum) const override {
        QString temiz;
        temiz.reserve(metin.size());
        int yeniKonum = konum;
        for (qsizetype i = 0; i < metin.size(); ++i) {
            const QChar c = metin.at(i);
            if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                c == QLatin1Char(',') || (eksiGecer_ && c == QLatin1Char('-')))
                temiz += c;
            else if (i < konum)
                --yeniKonum;
        }
        metin = temiz;
        konum = yeniKonum;
        return Acceptable;
    }

private:
    bool eksiGecer_;
};

bool enterMi(const QKeyEvent *olay) {
    return olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
}

} // namespace

DpxGirdi::DpxGirdi(Ayar ayar, QWidget *parent)
    : QWidget(parent), alan_(new QLineEdit(this)), duzen_(new QHBoxLayout(this)),
      degisti_(std::move(ayar.degisti)), enter_(std::move(ayar.enter)), stil_(std::move(ayar.stil)),
      esAralikli_(ayar.esAralikli), saltOkunur_(ayar.saltOkunur), otomatikOdak_(ayar.otomatikOdak),
      onEkVar_(ayar.onEk != nullptr), sonEkVar_(ayar.sonEk != nullptr) {
    // The box is painted here; the inner editor must stay bare whatever style sheet the
    // application sets for line edits.
    alan_->setFrame(false);
    alan_->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; margin: 0px; }"));
    alan_->setPlaceholderText(ayar.ipucu);
    alan_->setText(ayar.metin);
    bildirilen_ = ayar.metin;
    alan_->installEventFilter(this);
    setFocusProxy(alan_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    dpxGirdiTuruIsaretle(this);

    if (ayar.sayisal) {
        suzgec_ = new SayiSuzgeci(ayar.eksiGecer, this);
        alan_->setValidator(suzgec_);
        alan_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    }

    // QLineEdit keeps one pixel above and below its text of its own.
    duzen_->setContentsMargins(onEkVar_ ? 0 : kYatayBosluk, kDikeyBosluk - 1, sonEkVar_ ? 0 : kYatayBosluk,
                               kDikeyBosluk - 1);
    duzen_->setSpacing(0);
    if (ayar.onEk)
        ekYerlestir(ayar.onEk, kOnEkEnAz, true);
    duzen_->addWidget(alan_, 1);
    if (ayar.sonEk)
        ekYerlestir(ayar.sonEk, kSonEkEnAz, false);

    connect(alan_, &QLineEdit::textEdited, this, [this](const QString &metin) {
        // A keystroke the number filter throws away still counts as an edit to QLineEdit.
        if (metin == bildirilen_)
            return;
        bildirilen_ = metin;
        if (degisti_) {
            const auto degisti = degisti_;
            degisti(metin);
        }
    });
    gorunumuUygula();
}

DpxGirdi::~DpxGirdi() = default;

void DpxGirdi::ekYerlestir(QWidget *ek, int enAzGenislik, bool bas) {
    auto *yuva = new QWidget(this);
    yuva->setMinimumWidth(enAzGenislik);
    auto *yuvaDuzeni = dpxYatayDuzen(yuva, 0, {bas ? 6 : 4, 0, bas ? 4 : 6, 0});
    yuvaDuzeni->addWidget(ek, 0, Qt::AlignCenter);
    duzen_->addWidget(yuva, 0);
}

QString DpxGirdi::metin() const {
    return alan_->text();
}

void DpxGirdi::setMetin(const QString &metin) {
    // The filter is for what the user types; a stored value is shown as it is.
    if (suzgec_)
        alan_->setValidator(nullptr);
    alan_->setText(metin);
    if (suzgec_)
        alan_->setValidator(suzgec_);
    bildirilen_ = metin;
}

void DpxGirdi::eksiyiGecir() {
    if (suzgec_)
        static_cast<SayiSuzgeci *>(suzgec_)->eksiyiGecir();
}

void DpxGirdi::setIpucu(const QString &ipucu) {
    alan_->setPlaceholderText(ipucu);
}

void DpxGirdi::setSaltOkunur(bool saltOkunur) {
    if (saltOkunur_ == saltOkunur)
        return;
    saltOkunur_ = saltOkunur;
    gorunumuUygula();
}

bool DpxGirdi::odakta() const {
    return alan_->hasFocus();
}

void DpxGirdi::gorunumuUygula() {
    alan_->setReadOnly(saltOkunur_);
    alan_->setFocusPolicy(saltOkunur_ ? Qt::NoFocus : Qt::StrongFocus);
    if (saltOkunur_ && alan_->hasFocus())
        alan_->clearFocus();
    setCursor(saltOkunur_ ? Qt::ArrowCursor : Qt::IBeamCursor);

    QFont yazi;
    QColor renk;
    if (stil_) {
        yazi = stil_->yazi;
        renk = stil_->renk;
    } else {
        if (esAralikli_) {
            yazi = QFont(QStringLiteral("Consolas"));
            yazi.setStyleHint(QFont::TypeWriter);
            dpxBoyutAyarla(yazi, kYaziBoyu);
            yazi.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
        } else {
            yazi = dpxYazi(kYaziBoyu);
        }
        renk = QColor(saltOkunur_ ? kSaltOkunurYazi : kYazi);
    }
    alan_->setFont(yazi);
    QPalette palet = alan_->palette();
    for (const auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palet.setColor(grup, QPalette::Text, grup == QPalette::Disabled ? QColor(kKapaliYazi) : renk);
        palet.setColor(grup, QPalette::PlaceholderText, QColor(kIpucu));
        palet.setColor(grup, QPalette::Base, Qt::transparent);
    }
    alan_->setPalette(palet);
    update();
}

void DpxGirdi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    dpxYuvarlakKutuCiz(ressam, rect(), kKose, QColor(alan_->hasFocus() ? kOdakKenari : kKenar),
                       QColor(!isEnabled()  ? kKapaliDolgu
                              : saltOkunur_ ? kSaltOkunurDolgu
                                            : kDolgu));
}

void DpxGirdi::mousePressEvent(QMouseEvent *olay) {
    // The padding around the text belongs to the field too.
    if (!saltOkunur_)
        alan_->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(olay);
}

void DpxGirdi::showEvent(QShowEvent *olay) {
    QWidget::showEvent(olay);
    if (otomatikOdak_) {
        otomatikOdak_ = false;
        if (!saltOkunur_)
            alan_->setFocus(Qt::OtherFocusReason);
    }
}

bool DpxGirdi::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne != alan_)
        return QWidget::eventFilter(nesne, olay);
    switch (olay->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    case QEvent::KeyPress:
        if (enter_ && enterMi(static_cast<QKeyEvent *>(olay))) {
            // A held key reports once; its repeats are swallowed too, so that they do not reach a
            // dialog's default button behind the field.
            if (!static_cast<QKeyEvent *>(olay)->isAutoRepeat()) {
                const auto enter = enter_;
                enter();
            }
            olay->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

} // namespace tarvix
