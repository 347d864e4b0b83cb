/*
 * Shows a strip of carrier filter chips with order counts and reports the user's choice. ayarla
 * turns the raw carrier names into a plan with planla, and kur builds the widgets from that plan:
 * "Tümü", the leading carriers, then a button whose menu holds the rest. A click changes nothing
 * in the strip itself; bildir hands the new choice to the callback, and the marked chip moves once
 * ayarla is called with it.
 */
#include "app/ekranlar/ortak/kargo_filtresi.h"

#include "app/core/tema.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/ekranlar/ortak/kargo_adi.h"
#include "app/ekranlar/ortak/kargo_rozeti.h"
#include "app/kit/sarmali_duzen.h"

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tarvix {

namespace {

// Carrier chips only; "Tümü" and the "Diğerleri" button come on top of these.
constexpr int kCipSayisi = 7;
constexpr Ikon kKamyon{0xF0D1, IkonStili::Dolu}; // the free font has the truck only as solid
constexpr QRgb kYazi = Tema::Palet::gri700;
constexpr QRgb kKenar = Tema::Palet::gri200;
// The "Diğerleri" button's outline: a shade of its own, between the strip's chips and its frame.
constexpr QRgb kDigerKenari = Tema::kargoDigerKenari;
const QString kTumu = QStringLiteral("Tümü");

// One chip: a mark (the carrier's badge, or a truck for "Tümü"), the label and the count.
class Cip : public QAbstractButton {
public:
    // The chip's state is fixed at construction; a changed count or choice means a new chip, which
    // kur makes.
    Cip(const QString &etiket, int adet, bool secili, const QColor &vurgu, QWidget *ust)
        : QAbstractButton(ust), etiket_(etiket), adet_(adet), secili_(secili), vurgu_(vurgu) {
        setText(etiket);
        // Readable by accessibility tools and tests without reaching into the chip.
        setProperty("secili", secili);
        setProperty("adet", adet);
        setAccessibleName(etiket + QLatin1Char(' ') + QString::number(adet));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    bool secili() const { return secili_; }
    int adet() const { return adet_; }

    QSize sizeHint() const override {
        const QSizeF isaret = isaretBoyu();
        // These gaps have to match the steps of x in paintEvent: 10 before the mark, 5 after it, 4
        // between label and count, 10 at the end. For "Tümü" that is 10 + 12.5 + 5 + 4 + 10 = 41.5
        // plus the two text widths.
        const qreal g = 10 + isaret.width() + 5 + etiketOlcusu().horizontalAdvance(etiket_) + 4 +
                        sayiOlcusu().horizontalAdvance(QString::number(adet_)) + 10;
        const qreal y = std::max({isaret.height(), etiketOlcusu().height(), sayiOlcusu().height()}) + 10;
        // toSize rounds to the nearest pixel and may round down; the extra pixel keeps the text
        // from being cut.
        return QSizeF(g, y).toSize() + QSize(1, 1);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::Antialiasing);
        const bool tumu = etiket_ == kTumu;
        QColor dolgu = QColor(Tema::Palet::beyaz), kenar = QColor::fromRgba(kKenar),
               yazi = QColor::fromRgba(kYazi);
        // A chosen "Tümü" is filled with the accent and written in white. A chosen carrier gets
        // only an 8% tint and an accent outline, so its badge and grey text stay readable.
        if (secili_ && tumu) {
            dolgu = kenar = vurgu_;
            yazi = QColor(Tema::Palet::beyaz);
        } else if (secili_) {
            dolgu = vurgu_;
            dolgu.setAlphaF(0.08);
            kenar = vurgu_;
        }
        // Half a pixel inwards, the 1-pixel outline falls on whole pixels and stays inside the
        // widget.
        const QRectF kutu = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        ressam.setPen(QPen(kenar, 1));
        ressam.setBrush(dolgu);
        ressam.drawRoundedRect(kutu, kutu.height() / 2, kutu.height() / 2);

        qreal x = 10;
        const qreal orta = height() / 2.0;
        const QSizeF isaret = isaretBoyu();
        if (tumu)
            ikonCiz(ressam, QRectF(QPointF(x, orta - isaret.height() / 2), isaret), kKamyon, 10, yazi);
        else
            KargoRozeti::ciz(ressam, QPointF(x, orta - isaret.height() / 2), etiket_);
        x += isaret.width() + 5;
        ressam.setFont(dpxYazi(11.5, QFont::Bold));
        ressam.setPen(yazi);
        // Measured with the same font the label is drawn in, as x for the count depends on it.
        const qreal eg = etiketOlcusu().horizontalAdvance(etiket_);
        ressam.drawText(QRectF(x, 0, eg + 1, height()), Qt::AlignVCenter | Qt::AlignLeft, etiket_);
        x += eg + 4;
        QColor sayiRengi = yazi;
        // A carrier without orders keeps its chip, but its count is fainter.
        sayiRengi.setAlphaF(adet_ == 0 ? 0.45 : 0.75);
        ressam.setFont(dpxYazi(11, QFont::Bold));
        ressam.setPen(sayiRengi);
        ressam.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft,
                        QString::number(adet_));
    }

private:
    QSizeF isaretBoyu() const { return etiket_ == kTumu ? QSizeF(12.5, 10) : KargoRozeti::boyut(etiket_); }
    static QFontMetricsF etiketOlcusu() { return QFontMetricsF(dpxYazi(11.5, QFont::Bold)); }
    static QFontMetricsF sayiOlcusu() { return QFontMetricsF(dpxYazi(11, QFont::Bold)); }

    QString etiket_;
    int adet_;
    bool secili_;
    QColor vurgu_;
};

// Place in the fixed list, used to break ties: "TEX" gives 0, "DHL" 5, and a name outside the list
// 6, behind all the fixed ones.
int sabitSirasi(const QString &ad) {
    const qsizetype i = KargoFiltreSeridi::sabitKargolar().indexOf(ad);
    return i < 0 ? int(KargoFiltreSeridi::sabitKargolar().size()) : int(i);
}

} // namespace

const QStringList &KargoFiltreSeridi::sabitKargolar() {
    static const QStringList liste{QStringLiteral("TEX"),  QStringLiteral("Sürat"), QStringLiteral("Yurtiçi"),
                                   QStringLiteral("Aras"), QStringLiteral("PTT"),   QStringLiteral("DHL")};
    return liste;
}

// No choice and the fixed carriers are valid even without orders. Another name holds only while
// some raw name still resolves to it.
bool KargoFiltreSeridi::gecerli(const Secim &secim, const QStringList &hamlar) {
    if (!secim || sabitKargolar().contains(*secim))
        return true;
    return std::any_of(hamlar.begin(), hamlar.end(),
                       [&](const QString &ham) { return kargoAdi(ham) == *secim; });
}

// For "Trendyol Express", "TEX", "MNG Kargo" and "", the counts are TEX 2, MNG 1 and
// "Belirtilmemiş" 1. The chips are TEX, MNG, then Sürat, Yurtiçi, Aras, PTT and DHL with 0; the
// menu holds "Belirtilmemiş" alone, so digerToplam is 1 and toplam 4.
KargoSeridiPlani KargoFiltreSeridi::planla(const QStringList &hamlar, const Secim &secim) {
    KargoSeridiPlani plan;
    plan.toplam = int(hamlar.size());
    QHash<QString, int> sayilar;
    QStringList adaylar = sabitKargolar();
    for (const QString &ham : hamlar) {
        const QString ad = kargoAdi(ham);
        // The count is 0 only at a name's first sight, so a carrier becomes a candidate once.
        // Orders without a carrier are counted here but kept out of the ranking.
        if (sayilar[ad]++ == 0 && ad != kKargoBelirtilmemis && !adaylar.contains(ad))
            adaylar.append(ad);
    }
    // Highest count first, then fixed order. Carriers outside the fixed list share one rank, and
    // the stable sort leaves them in order of first appearance.
    std::stable_sort(adaylar.begin(), adaylar.end(), [&](const QString &a, const QString &b) {
        const int sa = sayilar.value(a), sb = sayilar.value(b);
        if (sa != sb)
            return sa > sb;
        return sabitSirasi(a) < sabitSirasi(b);
    });
    for (qsizetype i = 0; i < adaylar.size(); ++i) {
        const KargoSeridiPlani::Kargo kargo{adaylar[i], sayilar.value(adaylar[i])};
        (i < kCipSayisi ? plan.cipler : plan.digerleri).append(kargo);
    }
    // Goes at the end of the menu whatever its count, so it never takes a chip's place.
    if (sayilar.contains(kKargoBelirtilmemis))
        plan.digerleri.append({kKargoBelirtilmemis, sayilar.value(kKargoBelirtilmemis)});
    for (const auto &kargo : plan.digerleri)
        plan.digerToplam += kargo.adet;
    // A choice that no longer fits the orders is not carried into the plan, so kur does not mark
    // it.
    if (gecerli(secim, hamlar))
        plan.etkinSecim = secim;
    return plan;
}

KargoFiltreSeridi::KargoFiltreSeridi(QStringList hamlar, Secim secim, Degisti degisti, QColor vurgu,
                                     QWidget *ust)
    : QWidget(ust), degisti_(std::move(degisti)), vurgu_(vurgu) {
    // The layout must exist before ayarla, because kur adds its widgets through layout().
    new SarmaliDuzen(6, 6, false, this);
    ayarla(std::move(hamlar), std::move(secim));
}

void KargoFiltreSeridi::ayarla(QStringList hamlar, Secim secim) {
    hamlar_ = std::move(hamlar);
    secim_ = std::move(secim);
    plan_ = planla(hamlar_, secim_);
    kur();
}

void KargoFiltreSeridi::bildir(Secim secim) {
    // The callback may rebuild or delete this strip: hand it a copy and touch nothing after.
    const Degisti degisti = degisti_;
    if (degisti)
        degisti(std::move(secim));
}

void KargoFiltreSeridi::kur() {
    // The old chips go later: one of them may be the button whose click led here.
    for (QWidget *eski : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        layout()->removeWidget(eski);
        eski->hide();
        eski->deleteLater();
    }
    const Secim &secim = plan_.etkinSecim;
    auto *tumu = new Cip(kTumu, plan_.toplam, !secim, vurgu_, this);
    tumu->setObjectName(QStringLiteral("cip:") + kTumu);
    connect(tumu, &QAbstractButton::clicked, this, [this] { bildir(std::nullopt); });
    layout()->addWidget(tumu);

    for (const auto &kargo : plan_.cipler) {
        // secili is copied into the click handler: clicking the chosen chip again clears the
        // filter, clicking another one chooses it.
        const bool secili = secim == kargo.ad;
        auto *cip = new Cip(kargo.ad, kargo.adet, secili, vurgu_, this);
        cip->setObjectName(QStringLiteral("cip:") + kargo.ad);
        connect(cip, &QAbstractButton::clicked, this,
                [this, ad = kargo.ad, secili] { bildir(secili ? Secim() : Secim(ad)); });
        layout()->addWidget(cip);
    }

    // A choice that sits in the menu has no chip to mark, so the button shows it: "Horoz (3)" in
    // place of "Diğerleri (8)", on a light blue ground.
    const auto secimDiger = std::find_if(plan_.digerleri.begin(), plan_.digerleri.end(),
                                         [&](const KargoSeridiPlani::Kargo &k) { return secim == k.ad; });
    const bool digerSecili = secimDiger != plan_.digerleri.end();
    auto *diger = new QPushButton(digerSecili ? secimDiger->ad + QStringLiteral(" (%1)").arg(secimDiger->adet)
                                              : QStringLiteral("Diğerleri (%1)").arg(plan_.digerToplam),
                                  this);
    diger->setObjectName(QStringLiteral("digerleri"));
    diger->setToolTip(QStringLiteral("Diğer kargolar"));
    diger->setEnabled(!plan_.digerleri.isEmpty());
    diger->setCursor(Qt::PointingHandCursor);
    diger->setFont(dpxYazi(11.5, QFont::Bold));
    diger->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 8px;"
                       " color: %3; padding: 4px 10px; }"
                       "QPushButton:disabled { color: %4; }")
            .arg(Tema::stilRengi(digerSecili ? Tema::Palet::mavi50 : Tema::Palet::beyaz),
                 Tema::stilRengi(kDigerKenari), Tema::stilRengi(kYazi),
                 Tema::stilRengi(Tema::Palet::gri400)));
    connect(diger, &QPushButton::clicked, this, &KargoFiltreSeridi::digerleriMenusu);
    layout()->addWidget(diger);
}

void KargoFiltreSeridi::digerleriMenusu() {
    auto *dugme = findChild<QPushButton *>(QStringLiteral("digerleri"), Qt::FindDirectChildrenOnly);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("digerleriMenusu"));
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(QStringLiteral("QMenu::item { min-height: 48px; padding: 0 16px; }"));
    for (const auto &kargo : plan_.digerleri) {
        QAction *eylem = menu->addAction(kargo.ad + QStringLiteral(" (%1)").arg(kargo.adet));
        // The name is copied, since plan_ may be replaced while the menu is open. Unlike a chip,
        // choosing the current entry again does not clear it.
        connect(eylem, &QAction::triggered, this, [this, ad = kargo.ad] { bildir(ad); });
    }
    // Opens under the button's lower left corner, or at the cursor if the button is not found.
    menu->popup(dugme ? dugme->mapToGlobal(QPoint(0, dugme->height())) : QCursor::pos());
}

} // namespace tarvix
