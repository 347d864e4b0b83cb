/*
 * Draws the hall plan as hall tabs, a status filter and a grid of table cards that can be tapped
 * or dragged onto one another. The panel stores the state handed to goster and builds from it:
 * tabs and filter are replaced when their signature string changes, while cards are kept by table
 * id and updated in place. Free functions turn one card's input into colours, badges and bottom
 * lines, and the card's painter draws the result. Taps, drops and hall switches leave through
 * callbacks. goster has to run before the three builders, since they dereference the stored state.
 */
#include "app/ekranlar/kafe/kafe_pos_masa.h"

#include "app/core/tema.h"
#include "app/ekranlar/kafe/kafe_kds_ayar.h"
#include "app/ekranlar/kafe/kit/kf_bagli.h"
#include "app/ekranlar/kafe/kit/kf_dugmeler.h"
#include "app/ekranlar/kafe/kit/kf_kartlar.h"
#include "app/ekranlar/kafe/kit/kf_metin.h"
#include "app/ekranlar/kafe/kit/kf_yan_kaydirici.h"
#include "app/ekranlar/kafe/kit/kf_yazi.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QInputDevice>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvix {

// ---- Pure rules ----

QString kafeMasaSuzgeciEtiketi(KafeMasaSuzgeci s) {
    switch (s) {
    case KafeMasaSuzgeci::tumu:
        return QStringLiteral("Tümü");
    case KafeMasaSuzgeci::bos:
        return QStringLiteral("Boş");
    case KafeMasaSuzgeci::dolu:
        return QStringLiteral("Dolu");
    case KafeMasaSuzgeci::rezerve:
        return QStringLiteral("Rezerve");
    }
    // With no default case above, the compiler can warn about a value added to the enum but not
    // handled here.
    return {};
}

// These names end up in the object names of the filter's segments, such as
// "kafe-masa-suzgec-dolu", so changing one breaks a lookup by object name.
QString kafeMasaSuzgeciAdi(KafeMasaSuzgeci s) {
    switch (s) {
    case KafeMasaSuzgeci::tumu:
        return QStringLiteral("tumu");
    case KafeMasaSuzgeci::bos:
        return QStringLiteral("bos");
    case KafeMasaSuzgeci::dolu:
        return QStringLiteral("dolu");
    case KafeMasaSuzgeci::rezerve:
        return QStringLiteral("rezerve");
    }
    return {};
}

// An empty result means "no restriction": kafeGorunenMasalar then lets each table through, and the
// filter's segment draws no coloured dot. A table being cleaned has no filter of its own and is
// found under tumu.
std::optional<KafeMasaDurumu> kafeMasaSuzgeciDurumu(KafeMasaSuzgeci s) {
    switch (s) {
    case KafeMasaSuzgeci::tumu:
        return std::nullopt;
    case KafeMasaSuzgeci::bos:
        return KafeMasaDurumu::bos;
    case KafeMasaSuzgeci::dolu:
        return KafeMasaDurumu::dolu;
    case KafeMasaSuzgeci::rezerve:
        return KafeMasaDurumu::rezerve;
    }
    return std::nullopt;
}

QString kafeMasaDurumuEtiketi(KafeMasaDurumu d) {
    switch (d) {
    case KafeMasaDurumu::bos:
        return QStringLiteral("Boş");
    case KafeMasaDurumu::dolu:
        return QStringLiteral("Dolu");
    case KafeMasaDurumu::rezerve:
        return QStringLiteral("Rezerve");
    case KafeMasaDurumu::temizlik:
        return QStringLiteral("Temizlik");
    }
    return {};
}

KfTon kafeMasaDurumTonu(KafeMasaDurumu d) {
    switch (d) {
    case KafeMasaDurumu::bos:
        return {KfPalet::beyaz, KfPalet::soluk, KfPalet::cizgi};
    case KafeMasaDurumu::dolu:
        return kfTonMasaDolu;
    case KafeMasaDurumu::rezerve:
        return kfTonMor;
    case KafeMasaDurumu::temizlik:
        return kfTonGri;
    }
    return kfTonNotr;
}

// Splits a reservation note into its time and the rest. "19:30 · pencere kenarı · 4 kişi" gives
// "19:30" and "pencere kenarı · 4 kişi". Without a separator, or when the first part does not
// begin with a time, the first half is empty and the whole trimmed note is the second.
std::pair<QString, QString> kafeRezervasyonParcalari(const QString &not_) {
    // Anchored at the start only, so a first part like "19:30-21:00" counts as a time and is kept
    // whole. Static, so the pattern is built once.
    static const QRegularExpression saat(QStringLiteral("^\\d{1,2}[:.]\\d{2}"));
    const QStringList parcalar = not_.split(QStringLiteral(" · "));
    if (parcalar.size() >= 2) {
        const QString ilk = parcalar.first().trimmed();
        if (saat.match(ilk).hasMatch())
            return {ilk, parcalar.mid(1).join(QStringLiteral(" · ")).trimmed()};
    }
    return {QString(), not_.trimmed()};
}

int kafeMasaSutunSayisi(int genislik) {
    // Each column needs 112 pixels and an 8 pixel gap, and the last column has no gap, hence the +
    // 8 after the 24 of side margins. A width of 376 gives 360 / 120 = 3 columns, 375 gives 2. The
    // clamp keeps two columns on a very narrow panel and four on a wide one.
    return std::clamp((genislik - 24 + 8) / 120, 2, 4);
}

QMap<KafeMasaSuzgeci, int> kafeSuzgecSayilari(const MasaPlani &plan) {
    // A status missing from the map reads as 0. Tables being cleaned count in the total but under
    // no other filter, so the three statuses can add up to less than tumu.
    const QMap<KafeMasaDurumu, int> s = plan.salonSayilari();
    return {{KafeMasaSuzgeci::tumu, int(plan.masalar().size())},
            {KafeMasaSuzgeci::bos, s.value(KafeMasaDurumu::bos)},
            {KafeMasaSuzgeci::dolu, s.value(KafeMasaDurumu::dolu)},
            {KafeMasaSuzgeci::rezerve, s.value(KafeMasaDurumu::rezerve)}};
}

QList<KafeMasa> kafeGorunenMasalar(const MasaPlani &plan, KafeMasaSuzgeci suzgec) {
    const std::optional<KafeMasaDurumu> durum = kafeMasaSuzgeciDurumu(suzgec);
    QList<KafeMasa> l;
    // The selected table stays in the list even when its status does not match, so it does not
    // vanish from the grid while its ticket is open. With the filter on free tables, 3 free ones
    // and a selected occupied one give 4 cards, although the filter's count says 3.
    for (const KafeMasa &m : plan.masalar())
        if (!durum || m.durum == *durum || plan.seciliMasaId == m.id)
            l << m;
    return l;
}

// Decides the tone and the border separately. For the tone the bill request wins over a long-open
// ticket, and that over the status. For the border the order is selected, drop target, a waiting
// request, hover, free table. Reordering the branches changes what the staff see first.
KafeMasaKartiRenkleri kafeMasaKartiRenkleri(const KafeMasaKartiGirdisi &g, bool uzerinde,
                                            bool birakmaHedefi) {
    const KafeMasa &m = g.masa;
    // Without a ticket the level is 0, so whatever g.dakika holds cannot turn the card to the
    // danger tone.
    const int seviye = m.adisyon ? kafePosEsik().seviye(std::chrono::minutes(g.dakika)) : 0;
    KfTon ton;
    if (g.hesapIstendi)
        ton = kfTonHesap;
    else if (m.adisyon && seviye >= 3)
        ton = kfTonTehlike;
    else
        ton = kafeMasaDurumTonu(m.durum);
    // A free table with no ticket keeps its white ground even when a bill request has put another
    // tone on it; the tone then shows in the border.
    const bool bosBeyaz = m.durum == KafeMasaDurumu::bos && !m.adisyon;
    KafeMasaKartiRenkleri r{ton, bosBeyaz ? KfPalet::beyaz : ton.zemin, ton.kenar, 1};
    // Ground and border are set independently: a selected card under a drag takes the information
    // ground but keeps its ink border.
    if (birakmaHedefi)
        r.zemin = kfTonBilgi.zemin;
    if (g.secili) {
        r.kenar = KfPalet::murekkep;
        r.kenarKalinligi = 2.5;
    } else if (birakmaHedefi) {
        r.kenar = kfTonBilgi.on;
        r.kenarKalinligi = 2.5;
    } else if (g.hesapIstendi || g.garsonCagrildi || g.qrBekliyor) {
        // Navy marks a QR order only while no bill is requested. With both, the border stays in
        // the bill's tone; with a waiter call and a QR order, it is navy.
        r.kenar = g.qrBekliyor && !g.hesapIstendi ? kfTonLacivert.kenar : ton.kenar;
        r.kenarKalinligi = 2;
    } else if (uzerinde) {
        r.kenar = KfPalet::gucluCizgi;
    } else if (m.durum == KafeMasaDurumu::bos) {
        r.kenar = KfPalet::cizgi;
    }
    return r;
}

// The order matters beyond the drawing: MasaKarti takes its tooltip from the last badge, and the
// reservation badge, the one that carries a tooltip, is added last. A badge appended after it
// would hide the reservation's text.
QList<KafeMasaRozeti> kafeMasaRozetleri(const KafeMasaKartiGirdisi &g) {
    QList<KafeMasaRozeti> l;
    const KafeMasa &m = g.masa;
    // The bill request and the waiter call share one place. When both are waiting, the bill is the
    // one shown.
    if (g.hesapIstendi)
        l << KafeMasaRozeti{QStringLiteral("kafe-masa-hesap"), QStringLiteral("Hesap"), kfTonUyari};
    else if (g.garsonCagrildi)
        l << KafeMasaRozeti{QStringLiteral("kafe-masa-garson"), QStringLiteral("Çağırıyor"), kfTonUyari};
    if (g.qrBekliyor)
        l << KafeMasaRozeti{QStringLiteral("kafe-masa-qr"), QStringLiteral("QR"), kfTonLacivert};
    // A reserved table gets its reservation's state here rather than its time, which
    // kafeMasaKartiAlti puts at the bottom when there is no ticket.
    if (m.durum == KafeMasaDurumu::rezerve) {
        if (m.rezervasyon)
            l << KafeMasaRozeti{QStringLiteral("kafe-masa-rez-durum-%1").arg(m.id),
                                m.rezervasyon->durumEtiketi(),
                                m.rezervasyon->onaylandi() ? kfTonBasari : kfTonUyari};
    } else if (!m.rezervasyonMetni.isEmpty()) {
        // A table in another status but with a reservation note shows just the time, for example
        // "19:30", or "Rez." when the note has none. The full note goes to the tooltip.
        const QString saat = kafeRezervasyonParcalari(m.rezervasyonMetni).first;
        l << KafeMasaRozeti{QStringLiteral("kafe-masa-rez-%1").arg(m.id),
                            saat.isEmpty() ? QStringLiteral("Rez.") : saat, kfTonMor,
                            QStringLiteral("Rezervasyon: ") + m.rezervasyonMetni};
    }
    return l;
}

// Fills one of three shapes: ticket, reservation, or plain information. MasaKarti::ciz picks its
// layout by testing tutar first and then saat, so a ticket must set tutar and a reservation must
// leave saat non-empty.
KafeMasaKartiAlti kafeMasaKartiAlti(const KafeMasaKartiGirdisi &g) {
    KafeMasaKartiAlti a;
    const KafeMasa &m = g.masa;
    if (m.adisyon) {
        a.tutar = m.adisyon->toplam;
        // Anything under one minute reads "yeni", which also covers a zero or negative value.
        a.sure = g.dakika < 1 ? QStringLiteral("yeni") : kfSureMetni(std::chrono::minutes(g.dakika));
        a.sureTonu = kafeDakikaTonu(g.dakika);
        a.misafir = m.adisyon->misafir;
        a.garson = m.adisyon->garson;
        return a;
    }
    const QString kapasite =
        m.kapasite > 0 ? QString::number(m.kapasite) + QStringLiteral(" kişilik") : QString();
    if (m.durum == KafeMasaDurumu::rezerve) {
        // The structured reservation is preferred field by field, and the parsed note fills the
        // gaps: a record with a name but no time still takes its time from the note. The word
        // "Rezerve" is the last resort, which keeps saat from being empty.
        const auto [notSaati, notKalani] = kafeRezervasyonParcalari(m.rezervasyonMetni);
        const std::optional<KafeMasaRezervasyonu> &r = m.rezervasyon;
        a.saat = r && !r->saat.isEmpty() ? r->saat
                 : !notSaati.isEmpty()   ? notSaati
                                         : QStringLiteral("Rezerve");
        const QString ad = r && !r->ad.isEmpty() ? r->ad : notKalani;
        const qint64 kisi = r ? r->kisi : 0;
        // With a name and 4 guests the line reads "name · 4 kişi"; with guests alone, "4 kişi";
        // with a name alone, the name. The table's capacity, such as "6 kişilik", appears only
        // when both are missing.
        a.ad = !ad.isEmpty() ? ad : kisi > 0 ? QString() : kapasite;
        if (kisi > 0)
            a.ad += (ad.isEmpty() ? QString() : QStringLiteral(" · ")) + QString::number(kisi) +
                    QStringLiteral(" kişi");
        return a;
    }
    if (m.durum == KafeMasaDurumu::temizlik)
        a.bilgi = QStringLiteral("Temizlikte");
    else
        a.bilgi = !kapasite.isEmpty() ? kapasite : QStringLiteral("Boş");
    return a;
}

namespace kafe {

namespace {

QFont adYazisi(int boyut) {
    return dpxYazi(boyut, QFont::Bold);
}

// The text's lines at a font and width, as a word-wrapped paragraph.
int satirSayisi(const QString &metin, const QFont &yazi, int genislik) {
    const QFontMetricsF fm(yazi);
    // The box is made far taller than any name needs, so that the height reflects the text. A
    // width below 1 is raised to 1, since a widget may be measured before it has a size.
    const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(genislik, 1), 10000), Qt::TextWordWrap, metin);
    // Rounded rather than cut off, because the measured height can fall slightly short of whole
    // line spacings: 1.9 spacings must count as two lines. An empty name still counts as one line.
    return std::max(1, int(std::lround(r.height() / fm.lineSpacing())));
}

QFont rozetYazisi() {
    return dpxYazi(11, QFont::Bold);
}

// A badge: the tone's ground and border, the bold text in its foreground, as wide as it needs
// unless the room is less.
qreal rozetCiz(QPainter &p, const QPointF &yer, qreal enGenis, const QString &metin, const KfTon &ton,
               Ikon simge = {}) {
    const QFontMetricsF fm(rozetYazisi());
    // An 11 pixel icon and a 3 pixel gap. Together with 7 pixels of padding on each side, a 40
    // pixel text with an icon makes a badge 40 + 14 + 14 = 68 pixels wide.
    const qreal simgeGenisligi = simge.bos() ? 0 : 14;
    const qreal genislik = std::min(enGenis, fm.horizontalAdvance(metin) + 14 + simgeGenisligi);
    const QRectF r(yer, QSizeF(genislik, 20));
    p.setPen(QPen(kfRenk(ton.kenar), 1));
    p.setBrush(kfRenk(ton.zemin));
    // Moved in by half a pixel so that the one pixel border falls on whole pixels instead of
    // blurring over two.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    qreal x = r.x() + 7;
    if (!simge.bos()) {
        ikonCiz(p, QRectF(x, r.y(), 11, r.height()), simge, 10, kfRenk(ton.on));
        x += simgeGenisligi;
    }
    p.setFont(rozetYazisi());
    p.setPen(kfRenk(ton.on));
    // Kept at zero or more, because a badge squeezed below its padding would otherwise give a text
    // box of negative width.
    const qreal yer2 = std::max<qreal>(0, r.right() - 7 - x);
    p.drawText(QRectF(x, r.y(), yer2, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               fm.elidedText(metin, Qt::ElideRight, yer2));
    // The width really used, which callers need to place what comes next to the badge.
    return genislik;
}

// A table's name fitted into two lines of the width; the height it took.
qreal adCiz(QPainter &p, const QRectF &alan, const QString &ad, QRgb renk) {
    // The size comes from the same function that MasaAdi::heightForWidth uses, so the height a
    // layout reserves and the height drawn here agree.
    const auto [boyut, kesik] = MasaAdi::boyut(ad, int(alan.width()));
    const QFont yazi = adYazisi(boyut);
    const QFontMetricsF fm(yazi);
    p.setFont(yazi);
    p.setPen(kfRenk(renk));
    const qreal satir = fm.lineSpacing();
    if (!kesik) {
        const int n = satirSayisi(ad, yazi, int(alan.width()));
        const QRectF r(alan.topLeft(), QSizeF(alan.width(), n * satir));
        p.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, ad);
        return r.height();
    }
    // Two lines, the second cut with "…".
    QString ilk;
    const QStringList kelimeler = ad.split(QLatin1Char(' '));
    int i = 0;
    for (; i < kelimeler.size(); ++i) {
        const QString aday = ilk.isEmpty() ? kelimeler.at(i) : ilk + QLatin1Char(' ') + kelimeler.at(i);
        // The first word is taken even if it is wider than the line; it is then cut when drawn.
        // Without that exception such a word would leave the first line empty.
        if (fm.horizontalAdvance(aday) > alan.width() && !ilk.isEmpty())
            break;
        ilk = aday;
    }
    const QString ikinci = kelimeler.mid(i).join(QLatin1Char(' '));
    p.drawText(QRectF(alan.x(), alan.y(), alan.width(), satir), Qt::AlignLeft | Qt::AlignTop,
               fm.elidedText(ilk, Qt::ElideRight, alan.width()));
    p.drawText(QRectF(alan.x(), alan.y() + satir, alan.width(), satir), Qt::AlignLeft | Qt::AlignTop,
               fm.elidedText(ikinci, Qt::ElideRight, alan.width()));
    // Two lines are reported even when the second came out empty, matching the height
    // heightForWidth gives a cut name.
    return 2 * satir;
}

// The id of the table a drag carries; false for anything else.
bool suruklenenMasa(const QMimeData *veri, qint64 *id) {
    // The payload is the table's id as decimal text, written by MasaKarti::surukle. The caller may
    // use *id only after a true result: a text that is not a number also returns false.
    if (!veri || !veri->hasFormat(QString::fromLatin1(kKafeMasaMime)))
        return false;
    bool tamam = false;
    *id = QString::fromLatin1(veri->data(QString::fromLatin1(kKafeMasaMime))).toLongLong(&tamam);
    return tamam;
}

} // namespace

// ---- MasaAdi ----

MasaAdi::MasaAdi(QString ad, QRgb renk, QWidget *ust) : QWidget(ust), ad_(std::move(ad)), renk_(renk) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask heightForWidth only when the size policy carries this flag. Without it a
    // wrapping name would get the height of its size hint at any width.
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

// Tries the sizes from large to small and takes the first at which the name fits in two lines. The
// second value is true when even size 12 needs more, which tells the callers to cut the name at
// two lines.
std::pair<int, bool> MasaAdi::boyut(const QString &ad, int genislik) {
    for (const int b : {16, 14, 13, 12})
        if (satirSayisi(ad, adYazisi(b), genislik) <= 2)
            return {b, false};
    return {12, true};
}

int MasaAdi::heightForWidth(int genislik) const {
    const auto [b, kesik] = boyut(ad_, genislik);
    const QFontMetricsF fm(adYazisi(b));
    const int n = kesik ? 2 : satirSayisi(ad_, adYazisi(b), genislik);
    return int(std::ceil(n * fm.lineSpacing()));
}

QSize MasaAdi::sizeHint() const {
    // Before the first layout the widget's own width says nothing useful, so the height is
    // computed for at least 80 pixels. The width hint is the whole name on one line at the largest
    // size.
    return QSize(QFontMetrics(adYazisi(16)).horizontalAdvance(ad_), heightForWidth(std::max(width(), 80)));
}

QSize MasaAdi::minimumSizeHint() const {
    return QSize(40, heightForWidth(std::max(width(), 40)));
}

void MasaAdi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    adCiz(p, QRectF(rect()), ad_, renk_);
}

// ---- Maddeler ----

Maddeler::Maddeler(const QStringList &metinler, QWidget *ust) : QWidget(ust) {
    auto *d = dpxDikeyDuzen(this, 8);
    for (const QString &m : metinler) {
        auto *satir = new QHBoxLayout;
        satir->setSpacing(8);
        auto *simge = new QLabel(ikon(pos::kDaireTamam.kod));
        simge->setFont(ikonYaziTipi(IkonStili::Cizgi, 12));
        simge->setStyleSheet(QStringLiteral("color: %1;").arg(Tema::stilRengi(KfPalet::marka)));
        // The icon is aligned to the top and pushed down 3 pixels, so it stays beside the first
        // line when the text wraps.
        simge->setContentsMargins(0, 3, 0, 0);
        satir->addWidget(simge, 0, Qt::AlignTop);
        auto *yazi = kfEtiket(m, dpxYazi(13, QFont::Medium), KfPalet::murekkep);
        yazi->setObjectName(QStringLiteral("kafe-madde"));
        satir->addWidget(yazi, 1);
        d->addLayout(satir);
    }
}

// ---- DurumSuzgeci ----

namespace {

class SuzgecBolmesi : public KfUzerindeDugme {
public:
    SuzgecBolmesi(KafeMasaSuzgeci s, int sayi, bool secili, std::function<void()> sec)
        : s_(s), sayi_(sayi), secili_(secili), gecis_(new KfRenkGecisi(this)) {
        setObjectName(QStringLiteral("kafe-masa-suzgec-") + kafeMasaSuzgeciAdi(s));
        setCursor(Qt::PointingHandCursor);
        // A tap on the filter leaves the keyboard focus where it was, so the screen's keys keep
        // working.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(kafeMasaSuzgeciEtiketi(s));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(this, &QAbstractButton::clicked, this, [sec] {
            if (sec)
                sec();
        });
        // Sets the first colours. Called from the constructor, this resolves to this class's own
        // version, and gecis_ already exists because the initialiser list created it.
        durumuUygula();
    }

protected:
    void durumuUygula() override {
        // The three colours are ground, number and label. The segment has no border, so the kenar
        // slot carries the label's colour, and paintEvent reads it that way.
        if (secili_)
            gecis_->git({kfRenk(KfPalet::murekkep), kfRenk(KfPalet::beyaz), kfRenk(KfPalet::beyaz)});
        else
            gecis_->git({kfRenk(uzerinde() ? KfPalet::uzerinde : KfPalet::saydam), kfRenk(KfPalet::murekkep),
                         kfRenk(KfPalet::soluk)});
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const KfRenkler &r = gecis_->simdi();
        p.setPen(Qt::NoPen);
        p.setBrush(r.zemin);
        p.drawRoundedRect(QRectF(rect()), 8, 8);
        const QFont sayiYazisi = dpxYazi(16, QFont::Bold);
        QFont etiketYazisi = dpxYazi(11, QFont::Bold);
        etiketYazisi.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
        const QString etiket = kfBuyukHarf(kafeMasaSuzgeciEtiketi(s_));
        const std::optional<KafeMasaDurumu> d = kafeMasaSuzgeciDurumu(s_);
        const QFontMetricsF em(etiketYazisi);
        // A 7 pixel dot and a 4 pixel gap, left out for the "all" segment, which stands for no
        // single status.
        const qreal nokta = d ? 11 : 0;
        const qreal genislik = nokta + em.horizontalAdvance(etiket);
        // Scaled down to fit a narrow segment.
        const qreal olcek = std::min<qreal>(1, (width() - 6) / std::max<qreal>(genislik, 1));
        p.save();
        // The origin moves to the middle before scaling, so number, dot and label shrink together
        // towards the centre and stay aligned.
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(olcek, olcek);
        p.setFont(sayiYazisi);
        p.setPen(r.on);
        p.drawText(QRectF(-width(), -20, 2 * width(), 22), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::number(sayi_));
        qreal x = -genislik / 2;
        if (d) {
            p.setPen(Qt::NoPen);
            p.setBrush(secili_ ? kfRenk(KfPalet::beyaz) : kfRenk(kafeMasaDurumTonu(*d).on));
            // The free status has a muted foreground in its tone; its dot is drawn paler still. On
            // the selected, dark segment every dot is white instead.
            if (*d == KafeMasaDurumu::bos && !secili_)
                p.setBrush(kfRenk(KfPalet::silik));
            p.drawEllipse(QRectF(x, 7.5, 7, 7));
            x += nokta;
        }
        p.setFont(etiketYazisi);
        p.setPen(r.kenar);
        p.drawText(QRectF(x, 2, genislik, 18), Qt::AlignLeft | Qt::AlignVCenter, etiket);
        p.restore();
    }

private:
    KafeMasaSuzgeci s_;
    int sayi_;
    bool secili_;
    KfRenkGecisi *gecis_;
};

// The bar's white box.
class SuzgecKutusu : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kfRenk(KfPalet::cizgi), 1));
        p.setBrush(kfRenk(KfPalet::beyaz));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

} // namespace

// The bar keeps no state to update: a new choice or count means a new bar, which
// KafeMasaPaneli::ustKur builds.
DurumSuzgeci::DurumSuzgeci(KafeMasaSuzgeci secili, QMap<KafeMasaSuzgeci, int> sayilar,
                           std::function<void(KafeMasaSuzgeci)> sec, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("kafe-masa-suzgec"));
    setFixedHeight(52);
    auto *dis = dpxYatayDuzen(this);
    auto *kutu = new SuzgecKutusu;
    dis->addWidget(kutu);
    auto *d = dpxYatayDuzen(kutu, 2, {4, 4, 4, 4});
    // This list sets the order of the segments on screen. A filter missing from the counts is
    // shown as 0.
    for (const KafeMasaSuzgeci s :
         {KafeMasaSuzgeci::tumu, KafeMasaSuzgeci::bos, KafeMasaSuzgeci::dolu, KafeMasaSuzgeci::rezerve})
        d->addWidget(new SuzgecBolmesi(s, sayilar.value(s), s == secili,
                                       [sec, s] {
                                           if (sec)
                                               sec(s);
                                       }),
                     1);
}

// ---- MasaKarti ----

MasaKarti::MasaKarti(KafeMasaKartiGirdisi girdi, MasaPlani plan, QWidget *ust)
    : QWidget(ust), girdi_(std::move(girdi)), plan_(std::move(plan)), uzunBasma_(new QTimer(this)) {
    setObjectName(QStringLiteral("kafe-masa-%1").arg(girdi_.masa.id));
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kYukseklik);
    uzunBasma_->setSingleShot(true);
    uzunBasma_->setInterval(kBasiliSureMs);
    // A finger or pen rested on the card long enough: the drag starts (the haptic click of a
    // phone has no counterpart here).
    connect(uzunBasma_, &QTimer::timeout, this, [this] {
        if (basili_ && dokunmaKipi_)
            surukle();
    });
    setToolTip(kafeMasaRozetleri(girdi_).isEmpty() ? QString() : kafeMasaRozetleri(girdi_).last().ipucu);
}

// Feeds an existing card in place, so hover, press and drag state live through a refresh of the
// panel.
void MasaKarti::ayarla(const KafeMasaKartiGirdisi &girdi, const MasaPlani &plan) {
    // The plan is stored before the comparison because karar asks it about drops. A card whose own
    // look has not changed must still judge a drop by the current state of the other tables.
    plan_ = plan;
    // An equal input skips the repaint. The open minutes are part of the input, so the card is
    // redrawn when the displayed time moves on.
    if (girdi == girdi_)
        return;
    girdi_ = girdi;
    const QList<KafeMasaRozeti> r = kafeMasaRozetleri(girdi_);
    setToolTip(r.isEmpty() ? QString() : r.last().ipucu);
    update();
}

// Works from its arguments alone and touches no member of the card, so the widget and the picture
// carried by a drag share the same drawing.
void MasaKarti::ciz(QPainter &p, const QRectF &alan, const KafeMasaKartiGirdisi &g, bool uzerinde, bool hedef,
                    bool kalkik) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const KafeMasaKartiRenkleri r = kafeMasaKartiRenkleri(g, uzerinde, hedef);
    constexpr qreal kKose = 14;
    // The box is smaller than the widget to leave some room for the shadow, with more at the
    // bottom, where the shadow falls.
    const QRectF kutu = alan.adjusted(2, 2, -2, -3);
    // The shadow: deep when lifted or selected, light with a ticket, none otherwise.
    if (kalkik || g.secili || g.masa.adisyon) {
        const int katman = kalkik || g.secili ? 3 : 1;
        p.setPen(Qt::NoPen);
        // Translucent layers drawn from the widest to the narrowest. The third sits 3 pixels lower
        // and reaches 1.5 pixels further on each side; where layers overlap, the shadow is darker,
        // so it fades outwards.
        for (int i = katman; i >= 1; --i) {
            p.setBrush(kfRenk(KfPalet::saydamlik(KfPalet::murekkep, kalkik || g.secili ? 14 : 10)));
            p.drawRoundedRect(kutu.translated(0, i).adjusted(-i * 0.5, 0, i * 0.5, i * 0.5), kKose, kKose);
        }
    }
    p.setPen(QPen(kfRenk(r.kenar), r.kenarKalinligi));
    p.setBrush(kfRenk(r.zemin));
    // The pen is centred on its path, so the path is moved in by half the border's width, 1.25
    // pixels for a 2.5 pixel border. Thicker borders then grow inwards and the card keeps its
    // outline.
    const qreal k = r.kenarKalinligi / 2;
    p.drawRoundedRect(kutu.adjusted(k, k, -k, -k), kKose, kKose);

    const QRectF ic = kutu.adjusted(12, 10, -12, -10);
    // The name is limited by the width of this box, not by its 42 pixel height. The returned
    // height is what counts, and the badges start 4 pixels below it.
    const qreal adYuksekligi =
        adCiz(p, QRectF(ic.topLeft(), QSizeF(ic.width(), 42)), g.masa.ad, KfPalet::murekkep);
    // The badges in a wrapping row under the name.
    qreal x = ic.x();
    qreal y = ic.y() + adYuksekligi + 4;
    for (const KafeMasaRozeti &b : kafeMasaRozetleri(g)) {
        const QFontMetricsF fm(rozetYazisi());
        const qreal ister = fm.horizontalAdvance(b.metin) + 14;
        // The first badge of a row stays where it is even if it is too wide, and rozetCiz shortens
        // it. Later ones move to the next row, 20 pixels of badge plus a 4 pixel gap further down.
        if (x > ic.x() && x + ister > ic.right()) {
            x = ic.x();
            y += 24;
        }
        Ikon simge;
        if (b.anahtar == u"kafe-masa-hesap")
            simge = pos::kFis;
        else if (b.anahtar == u"kafe-masa-garson")
            simge = pos::kZil;
        x += rozetCiz(p, QPointF(x, y), ic.right() - x, b.metin, b.ton, simge) + 4;
    }

    const KafeMasaKartiAlti a = kafeMasaKartiAlti(g);
    const QFont kucuk = dpxYazi(12, QFont::DemiBold);
    const QFontMetricsF km(kucuk);
    if (a.tutar) {
        // The ticket's lines are stacked upwards from the bottom edge, with alt as the lower edge
        // of the next one. The waiter's line takes 20 pixels and the time badge 24, so the amount
        // ends 44 pixels above the bottom, or 24 when no waiter is named.
        qreal alt = ic.bottom();
        if (!a.garson.isEmpty()) {
            const QRectF satir(ic.x(), alt - 16, ic.width(), 16);
            ikonCiz(p, QRectF(satir.x(), satir.y(), 12, 16), pos::kKisi, 10, kfRenk(KfPalet::soluk));
            p.setFont(kucuk);
            p.setPen(kfRenk(KfPalet::soluk));
            p.drawText(satir.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       km.elidedText(a.garson, Qt::ElideRight, satir.width() - 16));
            alt -= 20;
        }
        const qreal sureGenisligi =
            rozetCiz(p, QPointF(ic.x(), alt - 20), ic.width(), a.sure, a.sureTonu, pos::kSaat);
        // The guests only where they fit beside the time: a narrow card keeps the time whole.
        const qreal misafirGenisligi =
            17 + QFontMetricsF(kucuk).horizontalAdvance(QString::number(a.misafir));
        // The guest icon and its gap take 17 pixels. A count of zero is not drawn at all.
        if (a.misafir > 0 && ic.x() + sureGenisligi + 8 + misafirGenisligi <= ic.right()) {
            const qreal mx = ic.x() + sureGenisligi + 8;
            ikonCiz(p, QRectF(mx, alt - 20, 13, 20), pos::kKisiler, 11, kfRenk(KfPalet::soluk));
            p.setFont(kucuk);
            p.setPen(kfRenk(KfPalet::soluk));
            p.drawText(QRectF(mx + 17, alt - 20, 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(a.misafir));
        }
        alt -= 24;
        QFont buyuk = dpxYazi(17, QFont::Bold);
        const QString tutar = kfPara(*a.tutar);
        const qreal ister = QFontMetricsF(buyuk).horizontalAdvance(tutar);
        // A long amount is made smaller instead of being cut, since a shortened figure would
        // mislead. At 130 pixels wanted and 100 available, the size becomes 17 × 100 / 130, cut
        // down to 13; it does not go below 10.
        if (ister > ic.width())
            buyuk.setPixelSize(std::max(10, int(17 * ic.width() / ister)));
        p.setFont(buyuk);
        p.setPen(kfRenk(KfPalet::murekkep));
        p.drawText(QRectF(ic.x(), alt - 24, ic.width(), 24), Qt::AlignLeft | Qt::AlignBottom, tutar);
    } else if (!a.saat.isEmpty()) {
        const qreal alt = ic.bottom();
        p.setFont(kucuk);
        p.setPen(kfRenk(KfPalet::soluk));
        if (!a.ad.isEmpty())
            p.drawText(QRectF(ic.x(), alt - 16, ic.width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                       km.elidedText(a.ad, Qt::ElideRight, ic.width()));
        // With a name the time starts 38 pixels above the bottom: 16 for the name, a 4 pixel gap
        // and 18 for the time itself. Without one it moves down into the name's place.
        const qreal sy = alt - (a.ad.isEmpty() ? 18 : 38);
        ikonCiz(p, QRectF(ic.x(), sy, 14, 18), pos::kSaat, 12, kfRenk(kfTonMor.on));
        p.setFont(dpxYazi(14, QFont::Bold));
        p.setPen(kfRenk(kfTonMor.on));
        p.drawText(QRectF(ic.x() + 18, sy, ic.width() - 18, 18), Qt::AlignLeft | Qt::AlignVCenter, a.saat);
    } else {
        const QRgb renk = g.masa.durum == KafeMasaDurumu::temizlik ? kfTonGri.on : KfPalet::silik;
        const QRectF satir(ic.x(), ic.bottom() - 18, ic.width(), 18);
        ikonCiz(p, QRectF(satir.x(), satir.y(), 14, 18), pos::kKisiler, 11, kfRenk(renk));
        p.setFont(kucuk);
        p.setPen(kfRenk(renk));
        p.drawText(satir.adjusted(19, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, a.bilgi);
    }
    p.restore();
}

void MasaKarti::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Left in place while it is dragged, faint.
    if (surukleniyor_)
        p.setOpacity(0.35);
    ciz(p, QRectF(rect()), girdi_, uzerinde_, hedef_, false);
}

void MasaKarti::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QWidget::enterEvent(olay);
}

void MasaKarti::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QWidget::leaveEvent(olay);
}

void MasaKarti::mousePressEvent(QMouseEvent *olay) {
    if (olay->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(olay);
    basili_ = true;
    basilanYer_ = olay->position().toPoint();
    // An event without a device counts as unknown and is therefore treated like touch, which needs
    // the long press before a drag.
    const QInputDevice::DeviceType tur =
        olay->device() ? olay->device()->type() : QInputDevice::DeviceType::Unknown;
    // A mouse or touchpad drags as soon as it moves; anything else must rest on the card first.
    dokunmaKipi_ = tur != QInputDevice::DeviceType::Mouse && tur != QInputDevice::DeviceType::TouchPad;
    // Only a table with a ticket can be dragged, and only while the panel allows dragging. The
    // timer is not started otherwise, so a long press on such a card remains an ordinary tap.
    if (dokunmaKipi_ && girdi_.suruklenebilir && girdi_.masa.adisyon)
        uzunBasma_->start();
    // Accepting the press keeps the following move and release events coming to this card instead
    // of passing the press on to the parent.
    olay->accept();
}

void MasaKarti::mouseMoveEvent(QMouseEvent *olay) {
    if (!basili_)
        return QWidget::mouseMoveEvent(olay);
    const bool uzak =
        (olay->position().toPoint() - basilanYer_).manhattanLength() >= QApplication::startDragDistance();
    if (dokunmaKipi_) {
        // A finger that moves before the long press scrolls or taps, it does not drag.
        if (uzak && uzunBasma_->isActive())
            uzunBasma_->stop();
        // In touch mode movement by itself does not start a drag; the timer does. basili_ stays
        // set, so a finger that wandered a little and is lifted inside the card still counts as a
        // tap.
        return;
    }
    if (uzak && girdi_.suruklenebilir && girdi_.masa.adisyon)
        surukle();
}

void MasaKarti::mouseReleaseEvent(QMouseEvent *olay) {
    // A tap needs a press that began on this card and a release inside it. surukle clears basili_,
    // so a release that follows a drag is not taken for a tap as well.
    const bool tiklama =
        basili_ && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint());
    basili_ = false;
    uzunBasma_->stop();
    if (tiklama && dokunuldu) {
        // The callback and the table are copied first, because the handler may refresh the panel,
        // which can replace girdi_ while the call is still running.
        const auto dokun = dokunuldu;
        const KafeMasa masa = girdi_.masa;
        dokun(masa);
    }
}

void MasaKarti::surukle() {
    // Cleared before the drag takes over the pointer, since the card may not see the release. A
    // stale press would let a later move start a second drag.
    basili_ = false;
    uzunBasma_->stop();
    auto *veri = new QMimeData;
    veri->setData(QString::fromLatin1(kKafeMasaMime), QByteArray::number(girdi_.masa.id));
    // The image under the pointer: the card raised, at 92 %, 150 × 140.
    const qreal oran = devicePixelRatioF();
    // The pixmap is made in device pixels and then told its ratio, so the drawing below can use
    // logical coordinates and stay sharp. At a ratio of 1.5 a width of 150 becomes 225 pixels.
    QPixmap resim(QSize(150, kYukseklik) * oran);
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.setOpacity(0.92);
        ciz(p, QRectF(0, 0, 150, kYukseklik), girdi_, false, false, true);
    }
    auto *surukleme = new QDrag(this);
    // The drag object takes ownership of the data, and Qt disposes of the drag object itself after
    // exec, so neither is deleted here.
    surukleme->setMimeData(veri);
    surukleme->setPixmap(resim);
    surukleme->setHotSpot(QPoint(75, 70));
    // Set for the whole of exec: it makes the card faint and tells KafeMasaPaneli::izgarayiKur not
    // to delete the card if its table leaves the plan in the meantime.
    surukleniyor_ = true;
    update();
    QPointer<MasaKarti> ben(this);
    // exec runs its own event loop until the drop, so the panel may refresh or close during it.
    // That is why members are touched afterwards only if the guarded pointer still holds. The
    // result is not needed, because the card dropped on reports the move.
    surukleme->exec(Qt::MoveAction);
    if (!ben)
        return;
    surukleniyor_ = false;
    update();
}

// Asks the plan what dropping the carried table on this one means. An empty answer, for foreign
// data or a pair the plan turns down, makes the drag handlers refuse it.
std::optional<MasaSurukleme> MasaKarti::karar(const QMimeData *veri) const {
    qint64 id = 0;
    if (!suruklenenMasa(veri, &id))
        return std::nullopt;
    return plan_.surukle(id, girdi_.masa.id);
}

void MasaKarti::dragEnterEvent(QDragEnterEvent *olay) {
    if (!karar(olay->mimeData())) {
        olay->ignore();
        return;
    }
    hedef_ = true;
    update();
    olay->acceptProposedAction();
}

void MasaKarti::dragMoveEvent(QDragMoveEvent *olay) {
    // Asked again on each move instead of remembered from the enter event, because ayarla may have
    // stored a newer plan while the pointer rested here.
    if (karar(olay->mimeData()))
        olay->acceptProposedAction();
    else
        olay->ignore();
}

void MasaKarti::dragLeaveEvent(QDragLeaveEvent *olay) {
    hedef_ = false;
    update();
    QWidget::dragLeaveEvent(olay);
}

void MasaKarti::dropEvent(QDropEvent *olay) {
    // A drop is not followed by a leave event, so the highlight must be taken off here, and before
    // the decision, so that a refused drop clears it too.
    hedef_ = false;
    update();
    const std::optional<MasaSurukleme> s = karar(olay->mimeData());
    if (!s) {
        olay->ignore();
        return;
    }
    olay->acceptProposedAction();
    if (birakildi) {
        const auto birak = birakildi;
        // After the drag has ended: the confirmation is a dialog of its own.
        const MasaSurukleme kayit = *s;
        // The card is the timer's context: if it is destroyed before the event loop turns, the
        // call is dropped. The lambda holds its own copies and so does not depend on the card's
        // members.
        QTimer::singleShot(0, this, [birak, kayit] { birak(kayit); });
    }
}

// ---- SalonSekmesi ----

SalonSekmesi::SalonSekmesi(KafeSalon salon, int dolu, bool secili, std::function<void()> sec, QWidget *ust)
    : QWidget(ust), salon_(std::move(salon)), dolu_(dolu), secili_(secili), sec_(std::move(sec)),
      gecis_(new QTimer(this)) {
    setObjectName(QStringLiteral("kafe-salon-%1").arg(salon_.id));
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(44);
    setAccessibleName(salon_.ad);
    if (dolu_ > 0)
        setToolTip(QString::number(dolu_) + QStringLiteral(" dolu masa"));
    // This timer switches halls during a drag: holding a table over another tab for kGecisMs
    // selects that hall, so the table can be dropped on a card there.
    gecis_->setSingleShot(true);
    gecis_->setInterval(kGecisMs);
    connect(gecis_, &QTimer::timeout, this, [this] {
        // A tab that has been hidden in the meantime must not switch the hall.
        if (!isVisible() || !sec_)
            return;
        // Copied before the call, because selecting a hall can make the panel replace the whole
        // row of tabs, this one included.
        const auto sec = sec_;
        sec();
    });
}

bool SalonSekmesi::gecisBekliyor() const {
    return gecis_->isActive();
}

QSize SalonSekmesi::sizeHint() const {
    const int metin = QFontMetrics(dpxYazi(14, QFont::Bold)).horizontalAdvance(salon_.ad);
    // The name has 18 pixels on each side, and the occupied count adds 30. A 70 pixel name gives
    // 106 pixels, or 136 with a count.
    return QSize(metin + 36 + (dolu_ > 0 ? 30 : 0), 44);
}

void SalonSekmesi::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRgb zemin = secili_ ? KfPalet::murekkep : uzerinde_ ? KfPalet::uzerinde : KfPalet::beyaz;
    QRgb kenar = secili_ ? KfPalet::murekkep : KfPalet::cizgi;
    // The drag highlight overrides both the hover and the selected colours, and the text below
    // turns dark again to stay readable on the light ground.
    if (vurgulu_) {
        zemin = kfTonBilgi.zemin;
        kenar = kfTonBilgi.on;
    }
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(kfRenk(kenar), vurgulu_ ? 2 : 1));
    p.setBrush(kfRenk(zemin));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setFont(dpxYazi(14, QFont::Bold));
    p.setPen(kfRenk(secili_ && !vurgulu_ ? KfPalet::beyaz : KfPalet::murekkep));
    const QRectF metin = r.adjusted(18, 0, dolu_ > 0 ? -44 : -18, 0);
    p.drawText(metin, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(p.font()).elidedText(salon_.ad, Qt::ElideRight, metin.width()));
    if (dolu_ > 0) {
        // The badge begins 38 pixels before the right edge and the name ends 44 before it, which
        // leaves 6 pixels between them.
        const QRectF rozet(r.right() - 38, r.center().y() - 10, 24, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(kfRenk(KfPalet::marka));
        p.drawRoundedRect(rozet, 10, 10);
        p.setFont(dpxYazi(11, QFont::Bold));
        p.setPen(kfRenk(KfPalet::beyaz));
        p.drawText(rozet, Qt::AlignCenter, QString::number(dolu_));
    }
}

void SalonSekmesi::enterEvent(QEnterEvent *olay) {
    uzerinde_ = true;
    update();
    QWidget::enterEvent(olay);
}

void SalonSekmesi::leaveEvent(QEvent *olay) {
    uzerinde_ = false;
    update();
    QWidget::leaveEvent(olay);
}

void SalonSekmesi::mouseReleaseEvent(QMouseEvent *olay) {
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && sec_) {
        const auto sec = sec_;
        sec();
    }
}

void SalonSekmesi::dragEnterEvent(QDragEnterEvent *olay) {
    qint64 id = 0;
    if (!suruklenenMasa(olay->mimeData(), &id)) {
        olay->ignore();
        return;
    }
    // Taken only to hear where the drag goes: a tab never takes the table itself.
    olay->acceptProposedAction();
    // The hall already on show has nothing to switch to, so its tab is neither highlighted nor
    // timed.
    if (!secili_) {
        vurgulu_ = true;
        update();
        // A second enter event does not restart a running wait, which would push the switch
        // further away.
        if (!gecis_->isActive())
            gecis_->start();
    }
}

void SalonSekmesi::dragMoveEvent(QDragMoveEvent *olay) {
    // Refusing the moves keeps a drop from landing on the tab, while the accepted enter still lets
    // the leave event arrive and cancel the wait.
    olay->ignore();
}

void SalonSekmesi::dragLeaveEvent(QDragLeaveEvent *olay) {
    birak();
    QWidget::dragLeaveEvent(olay);
}

void SalonSekmesi::hideEvent(QHideEvent *olay) {
    // Replaced tabs are hidden before they are deleted, so a wait still running on one of them
    // ends here.
    birak();
    QWidget::hideEvent(olay);
}

// Ends the wait and the highlight together; safe to call when neither is active, as happens
// whenever an ordinary tab is hidden.
void SalonSekmesi::birak() {
    gecis_->stop();
    if (vurgulu_) {
        vurgulu_ = false;
        update();
    }
}

} // namespace kafe

// ---- KafeMasaPaneli ----

namespace {

QScrollArea *kaydirma(Qt::Orientation yon) {
    auto *a = new QScrollArea;
    a->setFrameShape(QFrame::NoFrame);
    // The vertical area must not resize its content: yerlestir computes the grid's full height and
    // sets it itself, and a content fitted to the viewport would lose that size.
    a->setWidgetResizable(yon == Qt::Horizontal);
    a->setHorizontalScrollBarPolicy(yon == Qt::Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(yon == Qt::Horizontal ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    a->viewport()->setAutoFillBackground(false);
    a->setAutoFillBackground(false);
    return a;
}

// Takes out the widgets directly in the layout. They are hidden at once but deleted later, because
// the call can come from a click on one of them, such as a filter segment or the "show all"
// button. The layout item does not own its widget and is deleted separately.
void bosalt(QLayout *duzen) {
    while (QLayoutItem *oge = duzen->takeAt(0)) {
        if (QWidget *w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
}

} // namespace

KafeMasaPaneli::KafeMasaPaneli(Eylemler eylemler, QWidget *ust)
    : QWidget(ust), eylemler_(std::move(eylemler)) {
    setObjectName(QStringLiteral("kafe-masa-paneli"));
    dizi_ = dpxDikeyDuzen(this, 0);
    sekmeAlani_ = new KfYanKaydirici(nullptr, true);
    sekmeAlani_->setFixedHeight(64);
    dizi_->addWidget(sekmeAlani_);
    suzgecYeri_ = new QWidget;
    suzgecDizisi_ = dpxDikeyDuzen(suzgecYeri_, -1, {12, 0, 12, 8});
    dizi_->addWidget(suzgecYeri_);
    izgaraAlani_ = kaydirma(Qt::Vertical);
    izgara_ = new QWidget;
    izgara_->setAutoFillBackground(false);
    izgaraAlani_->setWidget(izgara_);
    dizi_->addWidget(izgaraAlani_, 1);
    // The grid and this empty state take the same stretching place in the column; izgarayiKur
    // shows one and hides the other.
    bosYeri_ = new QWidget;
    bosDizisi_ = dpxDikeyDuzen(bosYeri_, -1, {12, 12, 12, 12});
    dizi_->addWidget(bosYeri_, 1);
    bosYeri_->hide();
}

void KafeMasaPaneli::suzgecSec(KafeMasaSuzgeci s) {
    // The current filter tapped again goes back to all tables.
    suzgec_ = s == suzgec_ ? KafeMasaSuzgeci::tumu : s;
    // Dropping the signature makes ustKur build the bar anew whatever the counts are.
    ustImzasi_.clear();
    // Before the first goster there is no state to draw from, so the choice is just remembered and
    // applied later.
    if (g_) {
        ustKur();
        izgarayiKur();
    }
}

void KafeMasaPaneli::goster(const KafePosGorunumu &g) {
    // Stored first, because the three builders read the state from here and not from an argument.
    // The chosen filter is not part of it and so outlasts each refresh and change of hall.
    g_ = g;
    sekmeleriKur();
    ustKur();
    izgarayiKur();
}

// The signature has one line per hall with its id, name, occupied count and selection, for example
// "3|Bahçe|2|1". Changes in amounts or minutes leave it alone, so an ordinary refresh keeps the
// row's scroll position and does not cut short a drag waiting over a tab.
void KafeMasaPaneli::sekmeleriKur() {
    const MasaPlani &plan = g_->durum.plan;
    const std::optional<KafeSalon> secili = plan.seciliSalon();
    QStringList imza;
    for (const KafeSalon &s : plan.salonlar) {
        // Occupied here means having a ticket, whatever status the table carries.
        int dolu = 0;
        for (const KafeMasa &m : s.masalar)
            dolu += m.adisyon ? 1 : 0;
        imza << QStringLiteral("%1|%2|%3|%4").arg(s.id).arg(s.ad).arg(dolu).arg(secili && secili->id == s.id);
    }
    const QString yeni = imza.join(QLatin1Char('\n'));
    if (yeni == sekmeImzasi_)
        return;
    sekmeImzasi_ = yeni;
    auto *satir = new QWidget;
    satir->setAutoFillBackground(false);
    auto *d = dpxYatayDuzen(satir, 8, {12, 10, 12, 10});
    for (const KafeSalon &s : plan.salonlar) {
        int dolu = 0;
        for (const KafeMasa &m : s.masalar)
            dolu += m.adisyon ? 1 : 0;
        const qint64 id = s.id;
        // The tab may call back after the panel has gone, so the callback checks a guarded pointer
        // instead of holding the panel itself.
        QPointer<KafeMasaPaneli> ben(this);
        d->addWidget(new kafe::SalonSekmesi(s, dolu, secili && secili->id == s.id, [ben, id] {
            if (ben && ben->eylemler_.salonSec)
                ben->eylemler_.salonSec(id);
        }));
    }
    d->addStretch(1);
    // The old tabs go after this turn: the switch may come from one of them.
    if (QWidget *eski = sekmeAlani_->takeWidget()) {
        eski->hide();
        eski->deleteLater();
    }
    sekmeAlani_->setWidget(satir);
    satir->setAutoFillBackground(false); // setWidget turns it on
    // The selected hall's tab in sight, also when the row is wider than the column.
    for (kafe::SalonSekmesi *sekme : satir->findChildren<kafe::SalonSekmesi *>())
        if (secili && sekme->objectName() == QStringLiteral("kafe-salon-%1").arg(secili->id)) {
            QPointer<QScrollArea> alan(sekmeAlani_);
            QPointer<QWidget> hedef(sekme);
            // Put off by one turn of the event loop, because the new tabs have no final positions
            // until the layout has run. Both pointers are guarded, since another refresh may
            // replace the row before then.
            QTimer::singleShot(0, this, [alan, hedef] {
                if (alan && hedef)
                    alan->ensureWidgetVisible(hedef, 12, 0);
            });
        }
}

void KafeMasaPaneli::ustKur() {
    const MasaPlani &plan = g_->durum.plan;
    const bool masaVar = !plan.masalar().isEmpty();
    const QMap<KafeMasaSuzgeci, int> sayilar = kafeSuzgecSayilari(plan);
    // Everything the bar shows goes into the signature: whether there are tables, the chosen
    // filter and the four counts. The map is ordered by key, so equal counts give an equal string.
    QString imza = QString::number(masaVar) + QString::number(int(suzgec_));
    for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
        imza += QLatin1Char('|') + QString::number(it.value());
    if (imza == ustImzasi_)
        return;
    ustImzasi_ = imza;
    bosalt(suzgecDizisi_);
    // With no tables there is nothing to filter, and the whole strip is hidden rather than shown
    // with zeros.
    suzgecYeri_->setVisible(masaVar);
    if (!masaVar)
        return;
    QPointer<KafeMasaPaneli> ben(this);
    suzgecDizisi_->addWidget(
        new kafe::DurumSuzgeci(suzgec_, sayilar, kfBagli(ben, &KafeMasaPaneli::suzgecSec)));
}

// Works in three steps: the empty state, then creating or feeding a card for each visible table,
// then retiring the cards no longer needed. Existing cards are reused, so a press or drag under
// way survives a refresh.
void KafeMasaPaneli::izgarayiKur() {
    const KafePosGorunumu &g = *g_;
    const MasaPlani &plan = g.durum.plan;
    const QList<KafeMasa> gorunen = kafeGorunenMasalar(plan, suzgec_);
    // The empty states.
    bosalt(bosDizisi_);
    if (gorunen.isEmpty()) {
        QString baslik, aciklama;
        QWidget *eylem = nullptr;
        // An empty grid has two causes that need different texts: no tables to show at all, or a
        // filter that matches none. Only the second offers the button that goes back to all
        // tables.
        if (plan.masalar().isEmpty()) {
            baslik = plan.salonlar.isEmpty() ? QStringLiteral("Henüz salon yok")
                                             : QStringLiteral("Bu salonda masa yok");
            // The advice to add halls appears only to a manager and only when there is no hall
            // yet.
            if (plan.salonlar.isEmpty() && g.yetki.yonetici)
                aciklama = QStringLiteral("Salonlar sekmesinden salon ve masa ekleyin.");
        } else {
            baslik = kafeMasaSuzgeciEtiketi(suzgec_) + QStringLiteral(" masa yok");
            QPointer<KafeMasaPaneli> ben(this);
            auto *d = new KfDugme({.etiket = QStringLiteral("Tüm masaları göster"),
                                   .eylem = kfBagli(ben, &KafeMasaPaneli::suzgecSec, KafeMasaSuzgeci::tumu),
                                   .tur = KfDugmeTuru::ikincil});
            d->setObjectName(QStringLiteral("kafe-masa-tumunu-goster"));
            eylem = d;
        }
        auto *bos = new KfBos({.simge = pos::kCatal, .baslik = baslik, .aciklama = aciklama, .eylem = eylem});
        bos->setObjectName(QStringLiteral("kafe-masa-bos"));
        bosDizisi_->addWidget(bos);
    }
    izgaraAlani_->setVisible(!gorunen.isEmpty());
    bosYeri_->setVisible(gorunen.isEmpty());

    // Collects the tables of all halls, unlike gorunen, so that the clean-up below can tell a
    // table that is merely out of view from one that has gone.
    QSet<qint64> plandakiler;
    for (const KafeSalon &s : plan.salonlar)
        for (const KafeMasa &m : s.masalar)
            plandakiler.insert(m.id);
    const QSet<qint64> qr = g.qr.qrBekleyenMasalar();
    const QSet<qint64> hesap = g.qr.hesapIsteyenMasalar();
    const QSet<qint64> garson = g.qr.garsonCagiranMasalar();
    // Dragging is also off while an operation is running, so a second move cannot be started on
    // top of it.
    const bool suruklenebilir = g.yetki.garson && !g.durum.islemde;
    QList<qint64> sira;
    for (const KafeMasa &m : gorunen) {
        KafeMasaKartiGirdisi k{.masa = m,
                               .dakika = m.adisyon ? m.adisyon->dakika(g.simdi, g.durum.saatFarki) : 0,
                               .secili = plan.seciliMasaId == m.id,
                               .qrBekliyor = qr.contains(m.id),
                               .hesapIstendi = hesap.contains(m.id),
                               .garsonCagrildi = garson.contains(m.id),
                               .suruklenebilir = suruklenebilir};
        // The lookup adds an empty entry for a table seen for the first time, and an entry whose
        // card was destroyed reads as empty too; both get a new card. The reference is used only
        // until the next lookup, which may move the map's contents.
        QPointer<kafe::MasaKarti> &kart = kartlar_[m.id];
        if (kart) {
            kart->ayarla(k, plan);
        } else {
            kart = new kafe::MasaKarti(k, plan, izgara_);
            QPointer<KafeMasaPaneli> ben(this);
            kart->dokunuldu = [ben](const KafeMasa &masa) {
                if (ben && ben->eylemler_.dokun)
                    ben->eylemler_.dokun(masa);
            };
            kart->birakildi = [ben](const MasaSurukleme &s) {
                if (ben && ben->eylemler_.birak)
                    ben->eylemler_.birak(s);
            };
        }
        sira << m.id;
    }
    // Cards of other halls or filters wait hidden; those of tables gone go, but never the one a
    // drag is carrying.
    for (auto it = kartlar_.begin(); it != kartlar_.end();) {
        if (!it.value()) {
            // Erasing returns the next entry, so the loop goes on without the increment at its
            // end; doing both would skip a card.
            it = kartlar_.erase(it);
            continue;
        }
        if (!sira.contains(it.key())) {
            it.value()->hide();
            // A card being dragged is still inside its own exec call and is the parent of the drag
            // object. It stays hidden in the map, and a later refresh after the drag removes it.
            if (!plandakiler.contains(it.key()) && !it.value()->suruklenirken()) {
                it.value()->deleteLater();
                it = kartlar_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // From here on sira_ defines what is on show and in which order; yerlestir, kartlar and kart
    // all go by it.
    sira_ = sira;
    yerlestir();
}

void KafeMasaPaneli::yerlestir() {
    const int genislik = width();
    // The column count follows the panel's width and the card width follows the viewport's, so a
    // scroll bar that appears narrows the cards without changing the number of columns.
    sutun_ = kafeMasaSutunSayisi(genislik);
    const int icGenislik = izgaraAlani_->viewport()->width();
    // In a 376 pixel viewport with 3 columns: (376 - 24 - 16) / 3 = 112. The floor of 60 keeps the
    // cards usable on a very narrow panel.
    const int kart = std::max(60, (icGenislik - 24 - 8 * (sutun_ - 1)) / sutun_);
    int i = 0;
    for (const qint64 id : std::as_const(sira_)) {
        kafe::MasaKarti *k = kartlar_.value(id);
        // A missing card takes no place: i is not advanced, so the next one closes the gap.
        if (!k)
            continue;
        const int x = 12 + (i % sutun_) * (kart + 8);
        // With 3 columns the fourth card has i = 3, so it returns to the left edge at x = 12, one
        // card height and 8 pixels below the first.
        const int y = 4 + (i / sutun_) * (kafe::MasaKarti::kYukseklik + 8);
        k->setGeometry(x, y, kart, kafe::MasaKarti::kYukseklik);
        k->show();
        ++i;
    }
    // Rounds up, so that a part-filled row counts: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows.
    // The scrolling height follows from this.
    const int satir = (i + sutun_ - 1) / sutun_;
    izgara_->resize(icGenislik, std::max(8 + satir * (kafe::MasaKarti::kYukseklik + 8), 1));
}

QList<kafe::MasaKarti *> KafeMasaPaneli::kartlar() const {
    QList<kafe::MasaKarti *> l;
    for (const qint64 id : sira_)
        if (kafe::MasaKarti *k = kartlar_.value(id))
            l << k;
    return l;
}

kafe::MasaKarti *KafeMasaPaneli::kart(qint64 masaId) const {
    // Null also for a table whose card exists but is hidden by the filter or belongs to another
    // hall.
    return sira_.contains(masaId) ? kartlar_.value(masaId).data() : nullptr;
}

void KafeMasaPaneli::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // Also runs before the first goster; sira_ is empty then, and just the grid's own size is set.
    yerlestir();
}

} // namespace tarvix
