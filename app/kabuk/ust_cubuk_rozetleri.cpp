/*
 * Draws the top bar's two summary badges: the exchange rates, and the invoice button with its
 * count. Both listen to the same UstCubukOzetiNotifier and refresh from its current value in
 * guncelle. For the rates, genislikler measures how wide the badge is with one, two or more cells;
 * the layout picks one of those widths, and painting works back from the given width to the number
 * of whole cells. Measuring and painting must therefore add up the same fonts, paddings and
 * separators.
 */
#include "app/kabuk/ust_cubuk_rozetleri.h"

#include "app/core/tema.h"
#include "app/kabuk/kabuk_durumu.h"
#include "app/kabuk/kenar_cizim.h"
#include "app/kit/ikon_yazi_tipi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QEnterEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvix {

namespace {

constexpr QRgb kKenar = Tema::Palet::gri200;
constexpr QRgb kKenarKoyu = Tema::Palet::gri300;
constexpr QRgb kKoyu = Tema::Palet::gri900;
constexpr QRgb kArduvaz = Tema::Palet::gri600;
constexpr QRgb kUzerinde = Tema::kabukUzerinde;

constexpr int kYukseklik = 34;
constexpr qreal kHucreBoslugu = 10;
constexpr qreal kIcBosluk = 6;

using kenar::yazi;

// First blank to "T", then an ISO date or date-time; invalid when it does not read.
QDateTime tarihOku(const QString &metin) {
    QString iso = metin.trimmed();
    // "2024-05-03 14:30" becomes "2024-05-03T14:30", the form the ISO reader expects.
    if (const qsizetype bosluk = iso.indexOf(u' '); bosluk >= 0)
        iso[bosluk] = u'T';
    QDateTime zaman = QDateTime::fromString(iso, Qt::ISODateWithMs);
    if (!zaman.isValid()) {
        // A text that reads as a date alone counts from the start of that day, so callers get a
        // QDateTime either way.
        const QDate gun = QDate::fromString(iso, Qt::ISODate);
        if (gun.isValid())
            zaman = gun.startOfDay();
    }
    return zaman;
}

QString ikiHane(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct Hucre {
    QString kod;
    QString satis;
    QString degisim{}; // empty without a change
    bool dusus = false;
};

// The one source of the cells' texts for both measuring and painting, which keeps the widths true
// to what is drawn.
QList<Hucre> hucreler(const UstCubukOzeti &ozet) {
    QList<Hucre> sonuc;
    for (const UstKur &kur : ozet.kurlar) {
        Hucre h{.kod = kur.kod, .satis = ustCubukSayi(kur.satis, 2)};
        if (kur.yuzde) {
            // The arrow carries the sign, so the number is shown without it: -0.35 gives "▼0,35%".
            // No change counts as a rise and gives "▲0,00%".
            h.dusus = *kur.yuzde < 0;
            h.degisim = (h.dusus ? QStringLiteral("▼") : QStringLiteral("▲")) +
                        ustCubukSayi(std::abs(*kur.yuzde), 2) + u'%';
        }
        sonuc.append(h);
    }
    return sonuc;
}

} // namespace

// Formats with a dot between thousands and a decimal comma, whatever the system's locale:
// 12345.678 with 2 decimals gives "12.345,68". NaN and infinity give a dash.
QString ustCubukSayi(double x, int ondalik) {
    if (!std::isfinite(x))
        return QStringLiteral("—");
    // Rounded before it is split, so a carry reaches the whole part: 999.999 becomes "1000.00" and
    // then "1.000,00". The sign is put back at the end, or it would count as a digit in the
    // grouping.
    const QString sabit = QString::number(std::abs(x), 'f', std::max(0, ondalik));
    const qsizetype nokta = sabit.indexOf(u'.');
    const QString tam = nokta < 0 ? sabit : sabit.left(nokta);
    const QString kesir = nokta < 0 ? QString() : sabit.mid(nokta + 1);
    QString gruplu;
    for (qsizetype i = 0; i < tam.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: in "12345" that is at i =
        // 2, with 345 to come. The test on i keeps "123" from starting with a dot.
        if (i > 0 && (tam.size() - i) % 3 == 0)
            gruplu += u'.';
        gruplu += tam[i];
    }
    QString sonuc = (x < 0 ? QStringLiteral("-") : QString()) + gruplu;
    if (ondalik > 0)
        sonuc += u',' + kesir;
    return sonuc;
}

// "2024-05-03" gives "03.05.2024"; a text that does not read as a date is returned as it came.
QString ustCubukGun(const QString &metin) {
    const QDateTime zaman = tarihOku(metin);
    if (!zaman.isValid())
        return metin;
    const QDate gun = zaman.date();
    return ikiHane(gun.day()) + u'.' + ikiHane(gun.month()) + u'.' + QString::number(gun.year());
}

// ---------------------------------------------------------------------------------------------

KurRozeti::KurRozeti(Kapsayici &kapsayici, QWidget *ust) : KurRozeti(ustCubukOzetiProvider(kapsayici), ust) {}

KurRozeti::KurRozeti(UstCubukOzetiNotifier &ozet, QWidget *ust) : QWidget(ust), ozet_(ozet) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&ozet_, &UstCubukOzetiNotifier::degisti, this, &KurRozeti::guncelle);
    // The summary may have arrived before this badge was made, and degisti reports changes only.
    guncelle();
}

QString KurRozeti::ipucu(const UstCubukOzeti &ozet) {
    return ipucu(ozet, QDateTime::currentDateTime());
}

QString KurRozeti::ipucu(const UstCubukOzeti &ozet, const QDateTime &simdi) {
    const QDateTime bulten = tarihOku(ozet.bultenTarihi);
    // Integer division counts full days, so the note needs five of them: a bulletin of the 1st is
    // still current late on the 5th and old from the 6th. An unreadable date is not called old.
    const bool eski = bulten.isValid() && bulten.secsTo(simdi) / 86400 > 4;

    QString ilk = QStringLiteral("TCMB ") + ustCubukGun(ozet.bultenTarihi) + QStringLiteral(" bülteni");
    if (!ozet.cekildi.isEmpty()) {
        // An unreadable fetch time is left out, unlike the bulletin's date, which is then shown as
        // it came.
        if (const QDateTime alindi = tarihOku(ozet.cekildi); alindi.isValid())
            ilk += QStringLiteral(" · alındı ") + ikiHane(alindi.date().day()) + u'.' +
                   ikiHane(alindi.date().month()) + u' ' + ikiHane(alindi.time().hour()) + u':' +
                   ikiHane(alindi.time().minute());
    }
    if (eski)
        ilk += QStringLiteral(" (güncel bülten alınamadı)");

    QStringList satirlar{ilk};
    for (const UstKur &kur : ozet.kurlar) {
        // Four decimals here against two in the badge. A missing buying rate shows a dash, while a
        // missing effective rate drops its part of the line.
        QString satir = kur.kod + QStringLiteral("  alış ") +
                        (kur.alis ? ustCubukSayi(*kur.alis, 4) : QStringLiteral("—")) +
                        QStringLiteral(" · satış ") + ustCubukSayi(kur.satis, 4);
        if (kur.efSatis)
            satir += QStringLiteral(" · efektif satış ") + ustCubukSayi(*kur.efSatis, 4);
        satirlar.append(satir);
    }
    if (!ozet.oncekiBulten.isEmpty())
        satirlar.append(QStringLiteral("Değişim: ") + ustCubukGun(ozet.oncekiBulten) +
                        QStringLiteral(" bültenine göre (döviz satış)"));
    return satirlar.join(u'\n');
}

void KurRozeti::guncelle() {
    const std::optional<UstCubukOzeti> &ozet = ozet_.deger();
    // Without rates the badge is hidden, which also takes it out of the layout's sharing.
    const bool goster = ozet && !ozet->kurlar.isEmpty();
    setToolTip(goster ? ipucu(*ozet) : QString());
    // New figures can change the cell widths while the badge stays visible, so the layout has to
    // ask again.
    updateGeometry();
    setVisible(goster);
    update();
}

// Gives running totals, not single cells: cells of 100 and 90 give 102 with the border, then 193
// with the separator. The result is kept until the rates or the font change, as layout, size hint
// and painting all ask for it.
QList<int> KurRozeti::genislikler() const {
    const std::optional<UstCubukOzeti> &ozet = ozet_.deger();
    std::optional<QList<UstKur>> kurlar;
    if (ozet)
        kurlar = ozet->kurlar;
    if (olcum_ && olcum_->kurlar == kurlar && olcum_->yazi == font())
        return olcum_->genislikler;
    // Stored with its key first, then filled in place through the reference, so an empty result is
    // remembered too.
    olcum_ = Olcum{kurlar, font(), {}};
    QList<int> &sonuc = olcum_->genislikler;
    if (!ozet)
        return sonuc;
    // These sizes and weights must match those in paintEvent, or text would run past the cell
    // measured for it.
    const QFontMetricsF kod(yazi(font(), 10.5, 700));
    const QFontMetricsF satis(yazi(font(), 12.5, 600));
    const QFontMetricsF degisim(yazi(font(), 10.5, 600));
    qreal genislik = 2; // the border
    for (const Hucre &h : hucreler(*ozet)) {
        if (!sonuc.isEmpty())
            genislik += 1; // the separator
        genislik +=
            2 * kHucreBoslugu + kod.horizontalAdvance(h.kod) + kIcBosluk + satis.horizontalAdvance(h.satis);
        if (!h.degisim.isEmpty())
            genislik += kIcBosluk + degisim.horizontalAdvance(h.degisim);
        // Just the stored copy is rounded up; the running total keeps its fraction, so rounding
        // does not pile up from cell to cell.
        sonuc.append(int(std::ceil(genislik)));
    }
    return sonuc;
}

// Counts the totals that fit, relying on their ascending order. With 102, 193 and 284, a width of
// 193 shows two cells, 192 one and 101 none.
int KurRozeti::gosterilenHucre() const {
    const QList<int> g = genislikler();
    return int(std::upper_bound(g.begin(), g.end(), width()) - g.begin());
}

QSize KurRozeti::sizeHint() const {
    const QList<int> g = genislikler();
    if (g.isEmpty())
        return {0, 0};
    return {g.last(), kYukseklik};
}

void KurRozeti::paintEvent(QPaintEvent *) {
    const std::optional<UstCubukOzeti> &ozet = ozet_.deger();
    const int adet = gosterilenHucre();
    if (!ozet || adet == 0)
        return;
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    // The frame ends with the last whole cell, even if the widget is wider. The half-pixel inset
    // puts the one-pixel pen squarely on the pixels.
    const QRectF kutu = QRectF(0, 0, genislikler().at(adet - 1), height()).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(QColor::fromRgba(kKenar), 1));
    ressam.setBrush(QColor(Tema::Palet::beyaz));
    ressam.drawRoundedRect(kutu, 8, 8);

    const QFont kodYazi = yazi(font(), 10.5, 700);
    const QFont satisYazi = yazi(font(), 12.5, 600);
    const QFont degisimYazi = yazi(font(), 10.5, 600);
    // Starts inside the left border; with the right one, that makes the 2 that genislikler begins
    // with.
    qreal x = 1;
    // There is one width for each cell, so adet cannot exceed the list.
    const QList<Hucre> liste = hucreler(*ozet).first(adet);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const Hucre &h = liste[i];
        if (i > 0) {
            ressam.setPen(QPen(QColor::fromRgba(kKenar), 1));
            ressam.drawLine(QPointF(x + 0.5, 7), QPointF(x + 0.5, height() - 7));
            x += 1;
        }
        x += kHucreBoslugu;
        // The rectangle is wider than the text needs; what places the next text is the measured
        // advance added to x.
        const QRectF satir(x, 0, width(), height());
        ressam.setFont(kodYazi);
        ressam.setPen(QColor::fromRgba(Tema::Palet::gri500));
        ressam.drawText(satir, Qt::AlignLeft | Qt::AlignVCenter, h.kod);
        x += QFontMetricsF(kodYazi).horizontalAdvance(h.kod) + kIcBosluk;
        ressam.setFont(satisYazi);
        ressam.setPen(QColor::fromRgba(kKoyu));
        ressam.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, h.satis);
        x += QFontMetricsF(satisYazi).horizontalAdvance(h.satis);
        if (!h.degisim.isEmpty()) {
            x += kIcBosluk;
            ressam.setFont(degisimYazi);
            ressam.setPen(QColor::fromRgba(h.dusus ? Tema::Palet::kirmizi600 : Tema::Palet::yesil600));
            ressam.drawText(QRectF(x, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, h.degisim);
            x += QFontMetricsF(degisimYazi).horizontalAdvance(h.degisim);
        }
        x += kHucreBoslugu;
    }
}

// ---------------------------------------------------------------------------------------------

FaturaOnayDugmesi::FaturaOnayDugmesi(Kapsayici &kapsayici, QWidget *ust)
    : UzerindeDugmesi(ust), kapsayici_(kapsayici), ozet_(ustCubukOzetiProvider(kapsayici)) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&ozet_, &UstCubukOzetiNotifier::degisti, this, &FaturaOnayDugmesi::guncelle);
    // Asks for a fresh count as the approvals screen is opened, since the user's work there is
    // likely to change it.
    connect(this, &QAbstractButton::clicked, this, [this] {
        ozet_.invalidate();
        ekranaGit(kapsayici_, QStringLiteral("/fatura-onaylarim"));
    });
    guncelle();
}

// The empty text for zero or less is what makes paintEvent leave out the pill.
QString FaturaOnayDugmesi::rozetMetni() const {
    if (sayi_ <= 0)
        return {};
    return sayi_ > 99 ? QStringLiteral("99+") : QString::number(sayi_);
}

void FaturaOnayDugmesi::guncelle() {
    const std::optional<UstCubukOzeti> &ozet = ozet_.deger();
    // No summary and a summary without a count both read as 0.
    const qint64 sayi = ozet && ozet->faturaOnay ? *ozet->faturaOnay : 0;
    // Clamped before narrowing to int: 3000000000 becomes 2147483647 instead of wrapping round to
    // a negative count, which would hide the pill.
    sayi_ = int(std::clamp<qint64>(sayi, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The tooltip has the full number, so 150 can be read here while the pill says "99+".
    setToolTip(sayi_ <= 0 ? QStringLiteral("Fatura Onayları")
                          : QStringLiteral("Fatura Onayları · %1 bekleyen").arg(sayi_));
    update();
}

QSize FaturaOnayDugmesi::sizeHint() const {
    return {kYukseklik, kYukseklik};
}

void FaturaOnayDugmesi::paintEvent(QPaintEvent *) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    const QRectF kutu = QRectF(0, 0, kYukseklik, kYukseklik).adjusted(0.5, 0.5, -0.5, -0.5);
    ressam.setPen(QPen(QColor::fromRgba(uzerinde_ ? kKenarKoyu : kKenar), 1));
    ressam.setBrush(uzerinde_ ? QColor::fromRgba(kUzerinde) : QColor(Qt::transparent));
    ressam.drawRoundedRect(kutu, 9, 9);
    // A file with a tick: the invoice that waits for a yes.
    ikonCiz(ressam, kutu, Ikon{0xE5A0, IkonStili::Dolu}, 15, QColor::fromRgba(kArduvaz));

    const QString metin = rozetMetni();
    if (metin.isEmpty())
        return;
    const QFont f = yazi(font(), 10, 700);
    // At least as wide as it is high, so one digit sits in a circle; a text 20 wide gets a pill of
    // 30.
    const qreal genislik = std::max<qreal>(18, QFontMetricsF(f).horizontalAdvance(metin) + 10);
    // Held to the right edge, so a longer count grows leftwards over the icon's box and is not cut
    // off.
    const QRectF hap(width() - genislik, 0, genislik, 18);
    ressam.setPen(QPen(QColor(Tema::Palet::beyaz), 1.5));
    ressam.setBrush(QColor::fromRgba(Tema::Palet::kirmizi600));
    ressam.drawRoundedRect(hap, 9, 9);
    ressam.setFont(f);
    ressam.setPen(QColor(Tema::Palet::beyaz));
    ressam.drawText(hap, Qt::AlignCenter, metin);
}

} // namespace tarvix
