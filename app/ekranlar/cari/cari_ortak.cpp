/*
 * Holds the shared look of the account screens: labels, type and avatar colours, badges, the state
 * card, the scroll frame, the warning strip and menu entries. Colours are chosen by small
 * functions that return a background and a text colour in that order, and the drawing code and
 * badge data take them from there. The avatar is painted by a free function, so the widget and any
 * other painter give the same picture. Widgets built here go to the parent, layout or menu passed
 * in.
 */
#include "app/ekranlar/cari/cari_ortak.h"

#include "app/ekranlar/ortak/liste_gorunumu.h"
#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/core/tr_bicim.h"
#include "app/ekranlar/cari/cari_hata_metni.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_menu_ogesi.h"
#include "app/kit/dpx_mesgul_cizgisi.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QProgressBar>
#include <QWidgetAction>

namespace tarvix {

namespace {

const QColor kVurgu(Tema::Palet::mavi600);

} // namespace

QLabel *cariEtiket(const QString &metin, qreal boyut, int agirlik, const QColor &renk, QWidget *ust) {
    auto *l = dpxDuzEtiket(metin, ust);
    QFont f = l->font();
    // Font and colour are changed on copies and set back, so the label's other settings stay.
    // QFont takes whole pixels, so a size of 10.5 becomes 11.
    f.setPixelSize(qRound(boyut));
    f.setWeight(QFont::Weight(agirlik));
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

// Background first, text second. Whatever is neither supplier nor both gets the blue pair.
std::pair<QColor, QColor> cariTipRenkleri(const QString &tip) {
    const QString t = cariTipNormal(tip);
    if (t == QStringLiteral("tedarikci"))
        return {QColor(Tema::Palet::mor50), QColor(Tema::Palet::mor700)};
    if (t == QStringLiteral("her_ikisi"))
        return {QColor(Tema::Palet::turkuaz50), QColor(Tema::Palet::turkuaz700)};
    return {QColor(Tema::Palet::mavi50), QColor(Tema::Palet::mavi700)};
}

std::pair<QColor, QColor> cariAvatarRenkleri(qint64 tohum) {
    static const std::pair<QRgb, QRgb> kCiftler[8] = {
        {Tema::Palet::civit50, Tema::Palet::civit600},      {Tema::Palet::turkuaz50, Tema::Palet::turkuaz700},
        {Tema::Palet::amber100, Tema::Palet::amber700},     {Tema::Palet::pembe100, Tema::Palet::pembe700},
        {Tema::Palet::yesil100, Tema::Palet::yesil700},     {Tema::Palet::mor100, Tema::Palet::mor700},
        {Tema::Palet::turuncu100, Tema::Palet::turuncu700}, {Tema::Palet::gok100, Tema::Palet::gok700},
    };
    // Unsigned so that the most negative id has a magnitude too.
    const quint64 buyukluk = tohum < 0 ? quint64(0) - quint64(tohum) : quint64(tohum);
    // The same id gives the same pair: 10 leaves 2 and picks amber, and so does -10.
    const auto &c = kCiftler[buyukluk % 8];
    return {QColor::fromRgb(c.first), QColor::fromRgb(c.second)};
}

DpxPill::Veri CariRozet::veri(const QString &metin, const QColor &arka, const QColor &yazi) {
    return {metin, arka, yazi, Ikon{}};
}

DpxPill::Veri CariRozet::tip(const QString &tip) {
    const auto [arka, yazi] = cariTipRenkleri(tip);
    return veri(cariTipEtiketi(tip), arka, yazi);
}

DpxPill::Veri CariRozet::durum(bool aktif) {
    return aktif ? veri(QStringLiteral("Aktif"), QColor(Tema::Palet::yesil50), QColor(Tema::Palet::yesil700))
                 : veri(QStringLiteral("Pasif"), QColor(Tema::Palet::gri100), QColor(Tema::Palet::gri500));
}

DpxPill::Veri PasifFaturaRozeti::veri(qint64 adet) {
    const QString metin = QString::number(adet) + QStringLiteral(" yeni fatura");
    return {metin, QColor(Tema::Palet::turuncu50), QColor(Tema::Palet::turuncu700), cari_ikon::kFatura};
}

QString PasifFaturaRozeti::ipucu(qint64 adet) {
    return QStringLiteral("Bu cari pasif olduğu hâlde son 30 günde ") + QString::number(adet) +
           QStringLiteral(" fatura VKN eşleşmesiyle bağlandı.\nPasif cariye fatura bağlanmaya devam eder.");
}

// Draws into a painter that may be in use for other things, so its state is saved and restored.
// The sizes follow the width: at 40 pixels the corner radius is 12 and the letters are 14 pixels
// high.
void cariAvatarCiz(QPainter &ressam, const QRectF &alan, const QString &ad, qint64 tohum) {
    const auto [arka, yazi] = cariAvatarRenkleri(tohum);
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(Qt::NoPen);
    ressam.setBrush(arka);
    ressam.drawRoundedRect(alan, alan.width() * 0.3, alan.width() * 0.3);
    QFont f = ressam.font();
    // QFont accepts only pixel sizes above zero; a width of 1 would round to 0 without the lower
    // bound.
    f.setPixelSize(std::max(1, qRound(alan.width() * 0.36)));
    f.setWeight(QFont::Bold);
    ressam.setFont(f);
    ressam.setPen(yazi);
    ressam.drawText(alan, Qt::AlignCenter, cari::basHarfler(ad));
    ressam.restore();
}

// The size is fixed and square, which suits the drawing, since its corners and letters are
// measured from the width alone.
CariAvatar::CariAvatar(QString ad, qint64 tohum, int boyut, QWidget *ust)
    : QWidget(ust), ad_(std::move(ad)), tohum_(tohum) {
    setFixedSize(boyut, boyut);
}

void CariAvatar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    cariAvatarCiz(p, QRectF(rect()), ad_, tohum_);
}

// One card for three situations: no exception means still loading, a refused right gives a card
// without retry, and any other failure offers tekrarDene.
DpxDurumKarti *cariDurumKarti(std::exception_ptr hata, std::function<void()> tekrarDene,
                              DpxDurumKarti::Cerceve cerceve, QWidget *ust) {
    if (!hata)
        return DpxDurumKarti::yukleniyor(cerceve, ust);
    // A refused right is the refused card: its lock and title, no retry.
    if (listeHataHali(hata) == DpxListeKarti::Hal::yetkiYok)
        return DpxDurumKarti::yetkisiz(cariHataMetni(hata), cerceve, ust);
    return DpxDurumKarti::hata(cariHataMetni(hata), std::move(tekrarDene), cerceve, ust);
}

QProgressBar *cariInceBar(QWidget *ust) {
    auto *bar = dpxMesgulCizgisi(2, ust);
    bar->setObjectName(QStringLiteral("cari-ilerleme"));
    bar->setStyleSheet(
        QStringLiteral("QProgressBar{border:0;background:%1;}QProgressBar::chunk{background:%2;}")
            .arg(Tema::stilRengi(Tema::Palet::mavi50), Tema::stilRengi(Tema::birincil)));
    return bar;
}

// Returns the scroll area, its content widget and the content's layout, for the caller to fill.
// The pointers own nothing.
CariKaydirma cariKaydirmaKur(QWidget *ekran, QBoxLayout *kok, const QString &icerikAdi) {
    CariKaydirma k;
    k.kaydirma = dpxDikeyKaydirma(ekran);
    kok->addWidget(k.kaydirma);
    k.icerik = new QWidget;
    k.icerik->setObjectName(icerikAdi);
    k.dizi = dpxDikeyDuzen(k.icerik, 14, {20, 18, 20, 24});
    // QScrollArea takes ownership of the content here. The layout is already in place, because Qt
    // wants it set before setWidget; otherwise the content may stay invisible.
    k.kaydirma->setWidget(k.icerik);
    return k;
}

CariUyari::CariUyari(const QString &metin, Ikon ikon, QWidget *baglanti, bool tehlike, QWidget *ust)
    : QWidget(ust), metin_(metin), tehlike_(tehlike) {
    const QColor yazi = tehlike ? QColor(Tema::Palet::kirmizi700) : QColor(Tema::Palet::amber800);
    auto *dizi = dpxYatayDuzen(this, 10, {12, 9, 12, 9});
    auto *simge = cariEtiket(tarvix::ikon(ikon.kod), 13, QFont::Normal, yazi, this);
    // Replaces the font cariEtiket has set, because the glyph exists in the icon font and not in
    // the text font.
    simge->setFont(ikonYaziTipi(ikon.stil, 13));
    dizi->addWidget(simge);
    auto *l = cariEtiket(metin, 13, QFont::Medium, yazi, this);
    l->setWordWrap(true);
    // The stretch gives the text all spare width, which keeps the optional link at the right edge.
    dizi->addWidget(l, 1);
    // The link may be null. Reparenting makes the strip its owner, so it is deleted together with
    // the strip.
    if (baglanti) {
        baglanti->setParent(this);
        dizi->addWidget(baglanti);
    }
}

void CariUyari::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(tehlike_ ? QColor(Tema::Palet::kirmizi200) : QColor(Tema::Palet::amber200));
    p.setBrush(tehlike_ ? QColor(Tema::Palet::kirmizi50) : QColor(Tema::Palet::amber50));
    // Moving the edge in by half a pixel centres the one pixel pen on a pixel row, so the border
    // is sharp and not cut off at the widget's edge.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}

// Adds a heading as a disabled widget action, so it cannot be chosen like an entry.
QAction *cariMenuBasligi(QMenu *menu, const QString &metin) {
    auto *l = cariEtiket(buyukHarf(metin), 10.5, QFont::Bold, QColor(Tema::Palet::gri400));
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    l->setFont(f);
    l->setContentsMargins(12, 0, 12, 0);
    l->setFixedHeight(28);
    auto *a = new QWidgetAction(menu);
    // The action takes ownership of the label, which is why it was made without a parent.
    a->setDefaultWidget(l);
    a->setEnabled(false);
    // The label shows capitals; the action keeps the text as it was passed in.
    a->setText(metin);
    menu->addAction(a);
    return a;
}

// Danger outranks the current choice: with both flags set the entry is red and not bold, and its
// "secili" property is false.
QAction *cariMenuOgesi(QMenu *menu, const QString &deger, Ikon ikon, const QString &etiketMetni, bool secili,
                       bool tehlike) {
    // The label takes the colour with the icon: red for danger, the accent for the current choice;
    // a plain entry has a grey icon and the menu's dark label.
    QAction *a = dpxMenuOgesiEkle(menu, {.etiket = etiketMetni,
                                         .simge = ikon,
                                         .renk = tehlike  ? QColor(Tema::Palet::kirmizi600)
                                                 : secili ? kVurgu
                                                          : QColor(),
                                         .kalin = secili && !tehlike,
                                         .veri = deger});
    // The properties keep the entry's state readable from the action itself, apart from its
    // colours.
    a->setProperty("tehlike", tehlike);
    a->setProperty("secili", secili && !tehlike);
    return a;
}

} // namespace tarvix
