/*
 * Builds the cards, buttons and short texts that the hub's tabs share. An error takes two steps to
 * become a card: pzmDurumSecimi picks the title and which buttons are on offer, then pzmDurumKarti
 * picks the icon, makes those buttons and has pzmBilgiKarti lay it all out. A web-panel path is
 * tested before its button is made and again in pzmWebAc at the click. The money texts differ by
 * role: pzmTutar keeps the sign of its amount, while pzmGider forces a minus.
 */
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"

#include "app/core/siteyi_ac.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_onay.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvix {

namespace P = Tema::Palet;

namespace {

const Ikon kWeb{0xf35d};
const Ikon kTekrar{0xf2f9};

} // namespace

QWidget *pzmBilgiKarti(Ikon ikon, QRgb renk, const QString &baslik, const QString &metin,
                       QList<QWidget *> dugmeler, bool kompakt, QWidget *ust) {
    // The kit's empty state carries the icon, title, text and ways out; the hub's tone is the
    // icon's meaning, which the kit draws in its own quiet colour.
    Q_UNUSED(renk);
    auto *bos =
        new DpxBos({.simge = ikon, .baslik = baslik, .metin = metin, .eylemler = std::move(dugmeler)});
    // The compact form goes without the frame and its 620 pixel limit. In both forms the result is
    // a child of ust; with a null ust the caller has to give it a parent or delete it.
    if (kompakt) {
        bos->setParent(ust);
        return bos;
    }
    auto *kart = new DpxKart(bos);
    kart->setParent(ust);
    kart->setMaximumWidth(620);
    return kart;
}

// The order of the tests matters: a missing route is asked first, so such an error gets the first
// row even if it also carries 404. An error without a code counts as 0, matches no number and ends
// at "Yüklenemedi" with a retry. Neither 403 title comes with a button.
PzmDurumSecimi pzmDurumSecimi(std::exception_ptr hata) {
    const PzmHata h = PzmHata::den(std::move(hata));
    const int d = h.kod().value_or(0);
    if (h.rotaYok())
        return {QStringLiteral("Sunucuda henüz etkin değil"), true, true};
    if (d == 403)
        return {h.karYetkisiYok() ? QStringLiteral("Kâr/maliyet için yetki gerekir")
                                  : QStringLiteral("Bu bölüm için yetkiniz yok"),
                false, false};
    if (d == 404)
        return {QStringLiteral("Bulunamadı"), false, true};
    if (d == 409 || d == 422)
        return {QStringLiteral("Bu işlem şu an yapılamaz"), false, true};
    if (d == 501)
        return {QStringLiteral("Yakında"), true, false};
    return {QStringLiteral("Yüklenemedi"), false, true};
}

QWidget *pzmDurumKarti(std::exception_ptr hata, std::function<void()> tekrar, const QString &webYolu,
                       bool kompakt, QWidget *ust) {
    if (!hata)
        return DpxDurumKarti::yukleniyor(kompakt ? DpxDurumKarti::Cerceve::yok : DpxDurumKarti::Cerceve::kart,
                                         ust);
    const PzmHata h = PzmHata::den(hata);
    const PzmDurumSecimi s = pzmDurumSecimi(hata);
    const int d = h.kod().value_or(0);
    Ikon ikon{0xf06a};
    QRgb renk = P::kirmizi600;
    // Same order as in pzmDurumSecimi; a new case belongs in both, or the icon and the title will
    // tell of different errors.
    if (h.rotaYok())
        ikon = Ikon{0xf1e6}, renk = P::amber600;
    else if (d == 403)
        ikon = Ikon{0xf023}, renk = P::gri500;
    else if (d == 404)
        ikon = Ikon{0xf002}, renk = P::gri500;
    else if (d == 409 || d == 422)
        ikon = Ikon{0xf05a}, renk = P::amber600;
    else if (d == 501)
        ikon = Ikon{0xf254}, renk = P::gri500;
    QList<QWidget *> dugmeler;
    // The click handler copies webYolu, since the reference may be gone by the time of the click.
    if (s.web && !webYolu.trimmed().isEmpty() && pzmWebAcilabilir(webYolu))
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Web panelinde aç"), .simge = kWeb, .eylem = [webYolu] {
                 pzmWebAc(webYolu);
             }});
    if (s.tekrar && tekrar)
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Tekrar dene"), .simge = kTekrar, .eylem = tekrar});
    return pzmBilgiKarti(ikon, renk, s.baslik, h.message(), dugmeler, kompakt, ust);
}

QWidget *pzmYakindaKarti(const QString &bolum, const QString &aciklama, const QString &webYolu,
                         QWidget *ust) {
    QList<QWidget *> dugmeler;
    if (!webYolu.trimmed().isEmpty() && pzmWebAcilabilir(webYolu))
        dugmeler << new DpxDugme(
            {.etiket = QStringLiteral("Web panelinde aç"), .simge = kWeb, .eylem = [webYolu] {
                 pzmWebAc(webYolu);
             }});
    return pzmBilgiKarti(Ikon{0xf254}, P::gri400, bolum + QStringLiteral(" · yakında"),
                         aciklama.isEmpty()
                             ? QStringLiteral("Bu bölüm masaüstünde sonraki fazda gelecek; şimdilik web "
                                              "panelinden kullanın.")
                             : aciklama,
                         dugmeler, false, ust);
}

DpxDugme *pzmDugme(const QString &etiket, Ikon ikon, std::function<void()> eylem, const QString &kapaliNeden,
                   const QString &ipucu, QWidget *ust) {
    // Read before eylem is moved away; a moved-from function no longer tells whether there was an
    // action.
    const bool etkin = bool(eylem);
    auto *d = new DpxDugme({.etiket = etiket, .simge = ikon, .eylem = std::move(eylem)}, ust);
    d->setEnabled(etkin);
    // A disabled button without a given reason falls back to ipucu.
    d->setToolTip(!etkin && !kapaliNeden.isEmpty() ? kapaliNeden : ipucu);
    return d;
}

PzmCip::PzmCip(QString etiket, std::optional<qint64> sayi, bool secili, QColor renk,
               std::function<void()> eylem, const QString &ipucu, QWidget *ust)
    : QAbstractButton(ust), etiket_(std::move(etiket)), sayi_(sayi), secili_(secili), renk_(std::move(renk)) {
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint on enter and leave, which the underMouse colours in paintEvent need.
    setAttribute(Qt::WA_Hover);
    setToolTip(ipucu);
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    setFont(f);
    // Calling an empty std::function throws, so it is not connected.
    if (eylem)
        connect(this, &QAbstractButton::clicked, this, std::move(eylem));
}

QSize PzmCip::sizeHint() const {
    const QFontMetrics fm(font());
    // A 40 pixel label with a 16 pixel count asks for 12 + 40 + 12 + 6 + 16 + 12 = 98. paintEvent
    // places its parts with the same 12 and 6, so change them together.
    int w = 12 + fm.horizontalAdvance(etiket_) + 12;
    if (sayi_)
        w += 6 + fm.horizontalAdvance(sayiMetni()) + 12;
    return {w, fm.height() + 12};
}

void PzmCip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the one pixel outline stays inside the widget and falls on whole
    // pixels.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool uzerinde = underMouse();
    const QColor zemin = secili_ ? renk_ : QColor::fromRgba(uzerinde ? P::gri50 : P::beyaz);
    p.setPen(secili_ ? renk_ : QColor::fromRgba(P::gri200));
    p.setBrush(zemin);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const QFontMetrics fm(font());
    p.setPen(secili_ ? QColor::fromRgba(P::beyaz) : QColor::fromRgba(uzerinde ? P::gri900 : P::gri700));
    const QRect yazi(12, 0, fm.horizontalAdvance(etiket_), height());
    p.drawText(yazi, Qt::AlignVCenter | Qt::AlignLeft, etiket_);
    if (!sayi_)
        return;
    const QString s = sayiMetni();
    // right() is the last pixel inside the rectangle, so + 7 leaves a gap of 6: a 40 pixel label
    // ends at 51 and the capsule starts at 58.
    const QRectF kap(yazi.right() + 7, 4, fm.horizontalAdvance(s) + 10, height() - 8);
    p.setPen(Qt::NoPen);
    p.setBrush(secili_ ? QColor::fromRgba(Tema::saydam(P::beyaz, 56)) : QColor::fromRgba(P::gri100));
    p.drawRoundedRect(kap, kap.height() / 2, kap.height() / 2);
    p.setPen(secili_ ? QColor::fromRgba(P::beyaz) : QColor::fromRgba(P::gri500));
    p.drawText(kap, Qt::AlignCenter, s);
}

// The texts are taken by value because the coroutine outlives the caller's expression while the
// dialog is open; references could dangle.
QCoro::Task<bool> pzmOnay(QWidget *baglam, QString baslik, QString onayEtiketi, QString metin,
                          QStringList maddeler, bool tehlike) {
    DpxOnayAyari ayar{.metin = std::move(metin), .maddeler = std::move(maddeler), .tehlike = tehlike};
    const bool sonuc = co_await dpxOnay(baglam, std::move(baslik), std::move(onayEtiketi), std::move(ayar));
    co_return sonuc;
}

void pzmSonra(QObject *baglam, std::function<void()> is) {
    // A zero timer fires once control is back in the event loop, and not at all if baglam is
    // destroyed before that.
    QTimer::singleShot(0, baglam, std::move(is));
}

bool pzmKapiReddi(std::exception_ptr hata) {
    // An error without a code compares unequal to both numbers and gives false.
    const std::optional<int> d = PzmHata::den(std::move(hata)).kod();
    return d == 401 || d == 403;
}

bool pzmWebAcilabilir(const QString &yol) {
    return !yol.trimmed().isEmpty() && siteAdresi(yol).has_value();
}

void pzmWebAc(const QString &yol) {
    if (!pzmWebAcilabilir(yol))
        return;
    // Called from click handlers, and Qt does not support exceptions leaving a slot, so a failed
    // opening ends here without a message.
    try {
        siteyiAc(yol);
    } catch (...) {
    }
}

QString pzmTutar(std::optional<double> tutar) {
    // Tests for presence, not for zero: an amount of 0 is still printed as money.
    return tutar ? crPara(*tutar, QStringLiteral("TRY")) : QStringLiteral("—");
}

QString pzmGider(double tutar, bool simge) {
    // The format leaves out the minus of an amount that rounds to 0,00.
    const double eksi = -std::abs(tutar);
    return simge ? crPara(eksi, QStringLiteral("TRY")) : crSayi(eksi);
}

} // namespace tarvix
