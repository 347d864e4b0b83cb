/*
 * Builds the station's answer panel, its product pictures and the list of the day's scans. goster
 * replaces the whole panel on each call: it drops the old frame, picks the ready, waiting or
 * answer form from the record, wraps it in a new frame and fades it in only when the form or
 * record has changed. yenile likewise rebuilds every history row from the station, so a changed
 * record shows only after the matching call. Clicks leave through the callbacks handed to the
 * constructors; nothing here changes a record itself.
 */
#include "app/ekranlar/siparis_kontrol/sk_paneller.h"

#include "app/core/tema.h"
#include "app/ekranlar/siparis_kontrol/sk_gecis.h"
#include "app/ekranlar/siparis_kontrol/sk_istasyon.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/ekranlar/siparis_kontrol/sk_yazi.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_kart.h"
#include "app/core/tokensiz_istemci.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/ikon_etiketi.h"
#include "app/kit/ikon_yazi_tipi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A long unbroken run (a scanned code of 60 characters) gets zero-width break points every 8
// characters: a wrapping label breaks it over lines instead of widening the page past the window.
QString bolunebilir(const QString &metin) {
    // dizi counts the current run including this character, so breaks fall before the 25th, 33rd,
    // 41st and so on: 25 is over 20 and (25 - 1) % 8 is 0. A run of up to 24 characters stays
    // whole, one of 60 gets five breaks, and white space starts the count again.
    constexpr int kUzun = 20, kAdim = 8;
    QString sonuc;
    sonuc.reserve(metin.size() + metin.size() / kAdim);
    int dizi = 0;
    for (const QChar c : metin) {
        dizi = c.isSpace() ? 0 : dizi + 1;
        if (dizi > kUzun && (dizi - 1) % kAdim == 0)
            sonuc += QChar(0x200B);
        sonuc += c;
    }
    return sonuc;
}

// The text shown may hold zero-width characters that the record does not, so a code must be taken
// from the record and never read back from a label. Wrapping is turned on for every label; callers
// that need a single line turn it off afterwards.
QLabel *etiket(const QString &metin, int punto, int agirlik, QRgb renk, QWidget *ust) {
    QLabel *l = skYazi(bolunebilir(metin), punto, agirlik, renk, ust);
    l->setWordWrap(true);
    return l;
}

QLabel *cip(const QString &metin, const SkRenk &renk, QWidget *ust) {
    auto *l = etiket(metin, 12, 800, renk.yazi, ust);
    l->setWordWrap(false);
    // setStyleSheet replaces whatever sheet the label had, so the text colour is stated again
    // beside the fill. Fill and border are both derived from the palette's text colour, which lets
    // one chip style serve all five palettes.
    l->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border:1px solid %3;border-radius:7px;padding:2px 8px;")
            .arg(Tema::stilRengi(renk.yazi), Tema::stilRengi(Tema::saydam(renk.yazi, 41)),
                 Tema::stilRengi(Tema::saydam(renk.yazi, 89))));
    return l;
}

// A minimum, not a fixed height: an answer with many products still grows past it.
constexpr int kPanelYuksekligi = 300;
constexpr int kGolgePayi = 14; // the shadow's blur beside and below the answer

} // namespace

// The square keeps its size whether or not a picture comes, so a late or failed load never shifts
// the card's text. Without a client or a usable address the constructor returns early and the
// placeholder icon stays for good.
SkKalemGorseli::SkKalemGorseli(const QString &adres, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust) {
    setObjectName(QStringLiteral("skKalemGorseli"));
    setFixedSize(48, 48);
    const QString a = adres.trimmed();
    const QUrl url(a, QUrl::StrictMode);
    const QString sema = url.scheme().toLower();
    if (!gorseller || !a.startsWith(QLatin1String("http")) || !url.isValid() ||
        (sema != QLatin1String("http") && sema != QLatin1String("https")))
        return;
    // A picture can arrive after goster has dropped the card it was meant for, so the callback
    // holds a guarded pointer that turns null with the widget. A null image is ignored and leaves
    // the placeholder.
    QPointer<SkKalemGorseli> ben(this);
    gorseller->gorselGetir(url, this, [ben](const QImage &resim) {
        if (!ben || resim.isNull())
            return;
        // Kept at twice the square, so a large picture is not held at its own size.
        ben->resim_ = resim.scaled(96, 96, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        ben->update();
    });
}

void SkKalemGorseli::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(rect()), 8, 8);
    if (resim_.isNull()) {
        p.fillPath(yol, QColor::fromRgba(P::gri100));
        ikonCiz(p, QRectF(rect()), Ikon{0xF03E}, 20, QColor::fromRgba(P::gri300));
        return;
    }
    p.setClipPath(yol);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Covers the square and centres the overflow: a 192 x 96 picture becomes 96 x 48 and is drawn
    // at x = (48 - 96) / 2 = -24, so the clip path cuts 24 pixels off each side.
    const QSize boy = resim_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
    p.drawImage(QRect(QPoint((width() - boy.width()) / 2, (height() - boy.height()) / 2), boy), resim_);
}

SkKararPaneli::SkKararPaneli(RafaDondu rafaDondu, TokensizIstemci *gorseller, QWidget *ust)
    : QWidget(ust), rafaDondu_(std::move(rafaDondu)), gorseller_(gorseller) {
    // Has to exist before goster runs below, which adds its frame to this layout.
    kok_ = dpxDikeyDuzen(this);
    setMinimumHeight(kPanelYuksekligi);
    goster(std::nullopt, false, false);
}

void SkKararPaneli::temizle() {
    if (icerik_) {
        // deleteLater frees the frame only once control is back in the event loop, so it is hidden
        // first; otherwise the old form would stay visible beside the new one. The delay also
        // allows goster to be called from a click on the old form's own button without destroying
        // that button under its handler.
        icerik_->hide();
        icerik_->deleteLater();
        icerik_ = nullptr;
    }
}

// A note that came with the result wins over the stock texts. Decisions without a stock text give
// an empty string, on which cevap adds no label.
QString SkKararPaneli::notMetni(const SkSonuc &s) {
    if (!s.not_.isEmpty())
        return s.not_;
    switch (s.karar) {
    case SkKarar::bilinmiyor:
        return QStringLiteral(
            "Bu pazaryerinin durumu doğrulanamıyor; iptal olup olmadığını sistem bilemiyor. "
            "Pazaryeri panelinden teyit edin.");
    case SkKarar::sorunlu:
        return QStringLiteral(
            "Sipariş ödeme/onay aşamasında ya da tamamlanamamış görünüyor. Kargoya vermeden önce "
            "pazaryeri panelinden kontrol edin.");
    case SkKarar::kargoda:
        return QStringLiteral(
            "Bu sipariş zaten kargoya verilmiş ya da teslim edilmiş. Yeniden paketlemeyin.");
    default:
        return {};
    }
}

// The packed flag matters only for a cancellation or a return; any other decision gets the neutral
// heading even when it is set.
QString SkKararPaneli::kalemBasligi(const SkSonuc &s) {
    if (s.karar == SkKarar::iptal || s.karar == SkKarar::iade)
        return s.paketlenmisIptal ? QStringLiteral("RAFA GERİ KONACAK ÜRÜNLER")
                                  : QStringLiteral("SİPARİŞTEKİ ÜRÜNLER");
    return QStringLiteral("Paket içeriği");
}

QString SkKararPaneli::paketlenmisMetni(const SkSonuc &s, bool rafada, bool duzenle) {
    // Tested first, so an order already marked no longer asks anyone to put goods back.
    if (rafada)
        return QStringLiteral("Rafa döndü olarak işaretlendi.");
    if (s.not_.contains(QLatin1String("PAKETLENMİŞ")))
        return duzenle ? QStringLiteral("PAKETLENMİŞ İPTAL — ürünleri rafa koyduktan sonra işaretleyin.")
                       : QStringLiteral("PAKETLENMİŞ İPTAL — ürünler rafa geri konmalı.");
    // The date part appears only when the packing's end is known: an end of 7 March 2025, 14:05
    // gives "Bu sipariş 07.03.2025 14:05 tarihinde PAKETLENMİŞ", an empty one "Bu sipariş
    // PAKETLENMİŞ".
    QString m = QStringLiteral("Bu sipariş");
    if (!s.paketBitis.isEmpty())
        m += QLatin1Char(' ') + skTarihSaat(s.paketBitis) + QStringLiteral(" tarihinde");
    return m + QStringLiteral(" PAKETLENMİŞ — paketi açıp ürünleri rafa geri koyun.");
}

// No record gives the ready form, a record without a result the waiting form, and one with a
// result the answer. duzenle and mesgul affect only the answer, so a change in either needs
// another call to reach the screen.
void SkKararPaneli::goster(const std::optional<SkGecmisKaydi> &kayit, bool duzenle, bool mesgul) {
    temizle();
    QWidget *form = nullptr;
    if (!kayit)
        form = hazir();
    else if (!kayit->sonuc)
        form = bekliyor(kayit->barkod);
    else
        form = cevap(*kayit, duzenle, mesgul);
    // A frame of the same margins round every form, so the answer's shadow has room and nothing
    // moves when one form follows another; it carries the fade, the answer its shadow.
    auto *cerceve = new SkGolgeliCerceve(this);
    icerik_ = cerceve;
    icerik_->setObjectName(QStringLiteral("skPanelCercevesi"));
    auto *c = dpxDikeyDuzen(icerik_, -1, {kGolgePayi, 0, kGolgePayi, kGolgePayi + 8});
    // The form was created as a child of the panel; it moves into the frame so that temizle, which
    // knows only the frame, takes the form away with it.
    form->setParent(icerik_);
    c->addWidget(form);
    if (kayit && kayit->sonuc)
        cerceve->golgeKoy(form, kayit->sonuc->renk.ust);
    kok_->addWidget(icerik_);
    // A child added to a panel already on screen does not appear at once by itself; showing the
    // frame brings up the form inside it.
    icerik_->show();
    // Another form or another record fades in; a redraw of the same one (busy, a mark) does not.
    const QString imza = !kayit ? QStringLiteral("hazir")
                                : QStringLiteral("%1|%2|%3")
                                      .arg(kayit->zaman.toMSecsSinceEpoch())
                                      .arg(kayit->barkod)
                                      .arg(kayit->sonuc ? 1 : 0);
    // The signature joins scan time, code and whether a result exists, so one scan goes from
    // "1000|ABC|0" to "1000|ABC|1" and its answer fades in. A hidden panel skips the fade but
    // still stores the signature, so redrawing the same record after the panel is shown again does
    // not replay it.
    if (imza != imza_ && isVisible())
        skBelirt(icerik_, kGecisMs);
    imza_ = imza;
}

QWidget *SkKararPaneli::hazir() {
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("skHazir"));
    w->setAttribute(Qt::WA_StyledBackground);
    // The object-name selector keeps the border and fill on this widget alone; a bare rule would
    // also reach the labels and the icon inside it.
    w->setStyleSheet(QStringLiteral("#skHazir{background:%1;border:2px solid %2;border-radius:16px;}")
                         .arg(Tema::stilRengi(P::gri50), Tema::stilRengi(P::gri200)));
    auto *v = dpxDikeyDuzen(w, -1, {24, 24, 24, 24});
    // Paired with the stretch at the end, this centres the content vertically in whatever height
    // the panel has.
    v->addStretch();
    v->addWidget(new IkonEtiketi(Ikon{0xF02A}, 56, QColor(P::gri300), w), 0, Qt::AlignHCenter);
    QLabel *b = etiket(QStringLiteral("Kargo etiketini okutun"), 26, 700, P::gri800, w);
    b->setAlignment(Qt::AlignHCenter);
    v->addWidget(b);
    QLabel *a =
        etiket(QStringLiteral("Sonuç burada büyük harflerle görünür. İptal edilmiş siparişte ekran kırmızı "
                              "yanıp söner ve uyarı sesi çalar."),
               14, 400, P::gri500, w);
    a->setAlignment(Qt::AlignHCenter);
    v->addWidget(a);
    v->addStretch();
    return w;
}

QWidget *SkKararPaneli::bekliyor(const QString &barkod) {
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("skBekliyor"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#skBekliyor{background:%1;border-radius:16px;}").arg(Tema::stilRengi(P::gri100)));
    auto *v = dpxDikeyDuzen(w, -1, {24, 24, 24, 24});
    v->addStretch();
    QLabel *b = etiket(QStringLiteral("SORGULANIYOR…"), 30, 900, P::gri800, w);
    b->setAlignment(Qt::AlignHCenter);
    v->addWidget(b);
    // The code passes through etiket like other text, so a very long one wraps here instead of
    // widening the panel.
    QLabel *k = etiket(barkod, 16, 400, P::gri500, w);
    // font() gives a read-only view, so a copy is changed and set back. Consolas is tried first,
    // with the generic monospace family behind it.
    QFont f = k->font();
    f.setFamilies({QStringLiteral("Consolas"), QStringLiteral("monospace")});
    k->setFont(f);
    k->setAlignment(Qt::AlignHCenter);
    v->addWidget(k);
    v->addStretch();
    return w;
}

QWidget *SkKararPaneli::cevap(const SkGecmisKaydi &kayit, bool duzenle, bool mesgul) {
    // The record must hold a result, since dereferencing an empty optional is undefined; goster
    // checks this before calling. s and r refer into the caller's record, so they are good only
    // while the form is being built.
    const SkSonuc &s = *kayit.sonuc;
    const SkRenk &r = s.renk;
    auto *w = new QWidget(this);
    w->setObjectName(QStringLiteral("skCevap"));
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(
        QStringLiteral("#skCevap{border-radius:16px;background:qlineargradient(x1:0,y1:0,x2:1,y2:1,"
                       "stop:0 %1,stop:1 %2);}")
            .arg(Tema::stilRengi(r.ust), Tema::stilRengi(r.alt)));
    auto *v = dpxDikeyDuzen(w, 6, {24, 20, 24, 20});

    auto *cipler = dpxYatayDuzen(nullptr, 6);
    cipler->addWidget(cip(s.rozet, r, w));
    // The repeat mark belongs to this scan and comes from the record; gift wrapping belongs to the
    // order and comes from the result.
    if (kayit.tekrar)
        cipler->addWidget(cip(QStringLiteral("TEKRAR"), r, w));
    if (s.hediyePaketi)
        cipler->addWidget(cip(QStringLiteral("HEDİYE PAKETİ"), r, w));
    cipler->addWidget(etiket(skSaat(kayit.zaman), 13, 400, r.ikincil, w));
    cipler->addStretch();
    v->addLayout(cipler);

    // A result without a title of its own falls back to the decision's standard title.
    QLabel *baslik = etiket(s.baslik.isEmpty() ? sk_karar::baslik(s.karar) : s.baslik, 34, 900, r.yazi, w);
    baslik->setObjectName(QStringLiteral("skBaslik"));
    v->addWidget(baslik);
    // These three decisions have no single order to describe, so the message and the scanned code
    // stand in for recipient, order details and date. The code is left out when empty.
    if (s.karar == SkKarar::bulunamadi || s.karar == SkKarar::coklu || s.karar == SkKarar::hata) {
        QString m = s.mesaj;
        if (!s.barkod.isEmpty())
            m += QStringLiteral("\nOkutulan: ") + s.barkod;
        v->addWidget(etiket(m, 16, 600, r.yazi, w));
    } else {
        v->addWidget(
            etiket(s.alici.isEmpty() ? QStringLiteral("Alıcı bilgisi yok") : s.alici, 22, 700, r.yazi, w));
        v->addWidget(etiket(s.meta(), 14, 600, r.ikincil, w));
        if (!s.siparisTarih.isEmpty())
            v->addWidget(etiket(QStringLiteral("Sipariş tarihi: ") + skTarihSaat(s.siparisTarih), 13, 400,
                                r.ikincil, w));
    }
    if (const QString n = notMetni(s); !n.isEmpty())
        v->addWidget(etiket(n, 14, 400, r.yazi, w));

    if (s.paketlenmisIptal) {
        // Either mark is enough: the one on the scan record or the one in the result. It turns the
        // text green and keeps the button from being built.
        const bool rafada = kayit.rafaDondu || s.rafaDondu;
        auto *serit = new QWidget(w);
        serit->setObjectName(QStringLiteral("skPaketlenmis"));
        serit->setAttribute(Qt::WA_StyledBackground);
        serit->setStyleSheet(QStringLiteral("#skPaketlenmis{background:%1;border-radius:12px;}")
                                 .arg(Tema::stilRengi(P::beyaz)));
        auto *h = dpxYatayDuzen(serit, -1, {12, 8, 12, 8});
        h->addWidget(new IkonEtiketi(Ikon{0xF49E}, 18, QColor(P::kirmizi600), serit));
        QLabel *m = etiket(paketlenmisMetni(s, rafada, duzenle), 14, 700,
                           rafada ? P::yesil700 : P::kirmizi600, serit);
        m->setObjectName(QStringLiteral("skPaketlenmisMetni"));
        h->addWidget(m, 1);
        // The button needs both an unmarked order and the edit right; without that right the strip
        // still shows its text, so the warning itself is never lost.
        if (!rafada && duzenle) {
            auto *d = new DpxDugme(
                {.etiket = mesgul ? QStringLiteral("İşaretleniyor…") : QStringLiteral("Rafa döndü"),
                 .simge = Ikon{0xF00C},
                 .birincil = true,
                 .tehlike = true},
                serit);
            d->setObjectName(QStringLiteral("skRafaDondu"));
            d->setEnabled(!mesgul);
            // s is a reference, but capturing it by value copies the whole result, so a later
            // click does not depend on the record passed to goster. While a mark is in progress
            // the button is disabled and also gets no action, which rules out a second request
            // from it.
            if (!mesgul)
                d->setEylem([this, s] {
                    if (rafaDondu_)
                        rafaDondu_(s);
                });
            h->addWidget(d);
        }
        v->addWidget(serit);
    }

    if (!s.kalemler.isEmpty()) {
        v->addWidget(etiket(kalemBasligi(s), 12, 900, r.ikincil, w));
        // Returns count as well: in both cases the quantities below are drawn in red.
        const bool iptal = s.karar == SkKarar::iptal || s.karar == SkKarar::iade;
        // Two cards a row: the panel never grows wider than the station card at 1100 px.
        auto *kalemler = new QGridLayout;
        kalemler->setSpacing(8);
        int sira = 0;
        for (const SkKalem &k : s.kalemler) {
            auto *kart = new QWidget(w);
            kart->setObjectName(QStringLiteral("skKalem"));
            kart->setAttribute(Qt::WA_StyledBackground);
            kart->setStyleSheet(
                QStringLiteral("#skKalem{background:%1;border-radius:10px;}").arg(Tema::stilRengi(P::beyaz)));
            // Two cards of 250 and the 8 pixel gap always take 508 pixels; a long title wraps and
            // makes its card taller instead of wider.
            kart->setFixedWidth(250);
            auto *kh = dpxYatayDuzen(kart, -1, {8, 8, 8, 8});
            kh->addWidget(new SkKalemGorseli(k.gorsel, gorseller_, kart), 0, Qt::AlignTop);
            auto *kv = new QVBoxLayout;
            kv->addWidget(
                etiket(k.baslik.isEmpty() ? QStringLiteral("Ürün") : k.baslik, 12, 700, P::gri900, kart));
            // Empty codes are dropped before joining, so a product with only one of the two shows
            // no stray separator, and one with neither gets no line.
            QStringList kodlar;
            for (const QString &x : {k.barkod, k.sku})
                if (!x.isEmpty())
                    kodlar << x;
            if (!kodlar.isEmpty())
                kv->addWidget(etiket(kodlar.join(QStringLiteral(" · ")), 11, 400, P::gri500, kart));
            if (!k.ek.isEmpty())
                kv->addWidget(etiket(k.ek, 11, 700, P::gri800, kart));
            kh->addLayout(kv, 1);
            // A quantity above one stands out by size and fill, and red for a cancellation or
            // return takes precedence over amber. Three pieces in a valid order are 18 points in
            // amber on a light fill; one piece in a cancelled order is 16 points in red without a
            // fill.
            QLabel *adet = etiket(QStringLiteral("×%1").arg(k.adet), k.adet > 1 ? 18 : 16, 900,
                                  iptal ? P::kirmizi600 : (k.adet > 1 ? P::amber800 : P::gri500), kart);
            adet->setWordWrap(false);
            if (k.adet > 1) {
                adet->setObjectName(QStringLiteral("sk_adet_rozeti"));
                // Added to the label's present sheet rather than replacing it, so the styling it
                // already carries stays.
                adet->setStyleSheet(adet->styleSheet() +
                                    QStringLiteral("background:%1;border-radius:8px;padding:2px 6px;")
                                        .arg(Tema::stilRengi(iptal ? P::kirmizi100 : P::amber100)));
            }
            kh->addWidget(adet);
            // sira fills the grid row by row: the third card has sira 2 and lands in row 1, column
            // 0.
            kalemler->addWidget(kart, sira / 2, sira % 2);
            ++sira;
        }
        // Column 2 holds no card; it takes the spare width, so the two card columns stay together
        // at the left.
        kalemler->setColumnStretch(2, 1);
        v->addLayout(kalemler);
    }
    // Takes up the height left over, so a short answer keeps its lines together at the top.
    v->addStretch();
    return w;
}

namespace {

// One scan of the history: time, verdict chip, the order, and a click that shows it again.
class GecmisSatiri : public QWidget {
public:
    // Everything shown is fixed at construction; a row never updates itself, and a new selection
    // or answer appears only when yenile builds a new row.
    GecmisSatiri(const SkGecmisKaydi &k, bool secili, std::function<void()> tikla, QWidget *ust)
        : QWidget(ust), tikla_(std::move(tikla)) {
        setObjectName(QStringLiteral("skGecmisSatiri"));
        setAttribute(Qt::WA_StyledBackground);
        setCursor(Qt::PointingHandCursor);
        setStyleSheet(QStringLiteral("#skGecmisSatiri{background:%1;border-radius:8px;}")
                          .arg(Tema::stilRengi(secili ? P::mavi100 : P::beyaz)));
        auto *h = dpxYatayDuzen(this, 8, {8, 6, 8, 6});
        h->addWidget(etiket(skSaat(k.zaman), 12, 400, P::gri500, this));
        if (k.sonuc) {
            const SkRenk &r = k.sonuc->renk;
            QLabel *c = etiket(k.sonuc->rozet, 11, 800, r.yazi, this);
            c->setWordWrap(false);
            c->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:6px;padding:1px 6px;")
                                 .arg(Tema::stilRengi(r.yazi), Tema::stilRengi(r.ust)));
            h->addWidget(c);
            // The order number is preferred and the scanned code steps in when there is none, as
            // after a scan that found no order. The recipient follows only when known, as in
            // "#1001 · recipient".
            QString metin = k.sonuc->siparisNo.isEmpty() ? k.barkod : QLatin1Char('#') + k.sonuc->siparisNo;
            if (!k.sonuc->alici.isEmpty())
                metin += QStringLiteral(" · ") + k.sonuc->alici;
            QLabel *m = etiket(metin, 12, 600, P::gri800, this);
            m->setWordWrap(false);
            h->addWidget(m, 1);
            if (k.tekrar)
                h->addWidget(etiket(QStringLiteral("TEKRAR"), 10, 800, P::amber800, this));
            if (k.rafaDondu)
                h->addWidget(etiket(QStringLiteral("RAFA DÖNDÜ"), 10, 800, P::yesil700, this));
        } else {
            h->addWidget(etiket(QStringLiteral("SORGULANIYOR"), 11, 800, P::gri500, this));
            QLabel *m = etiket(k.barkod, 12, 600, P::gri800, this);
            m->setWordWrap(false);
            h->addWidget(m, 1);
        }
    }

protected:
    // Only a left release inside the row counts, so dragging off it before letting go cancels the
    // click. The callback may lead to yenile, which discards this very row; because that uses
    // deleteLater, the base class call after it still has a living object.
    void mouseReleaseEvent(QMouseEvent *olay) override {
        if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && tikla_)
            tikla_();
        QWidget::mouseReleaseEvent(olay);
    }

private:
    std::function<void()> tikla_;
};

} // namespace

SkGecmisKarti::SkGecmisKarti(const SkIstasyon &istasyon, std::function<void(int)> sec,
                             std::function<void()> temizle, QWidget *ust)
    : QWidget(ust), istasyon_(istasyon), sec_(std::move(sec)) {
    auto *kok = dpxDikeyDuzen(this);
    auto *govde = new QWidget(this);
    auto *v = dpxDikeyDuzen(govde, -1, {12, 12, 12, 12});
    auto *ust_ = new QHBoxLayout;
    QLabel *baslik = etiket(QStringLiteral("Bugünkü okutmalar"), 14, 700, P::gri900, govde);
    baslik->setWordWrap(false);
    ust_->addWidget(baslik);
    ust_->addStretch();
    // The clear callback moves straight into the button, while sec is kept as a member because
    // every rebuilt row needs it.
    temizle_ = new DpxDugme(
        {.etiket = QStringLiteral("Temizle"), .simge = Ikon{0xF1F8}, .eylem = std::move(temizle)}, govde);
    temizle_->setObjectName(QStringLiteral("skGecmisTemizle"));
    ust_->addWidget(temizle_);
    v->addLayout(ust_);
    ozet_ = etiket(QString(), 12, 400, P::gri500, govde);
    ozet_->setObjectName(QStringLiteral("skGecmisOzeti"));
    v->addWidget(ozet_);
    auto *kaydirma = dpxKaydirmaAlani(govde);
    kaydirma->setMinimumHeight(240);
    satirAlani_ = new QWidget(kaydirma);
    satirlar_ = dpxDikeyDuzen(satirAlani_, 4);
    // This closing stretch holds the rows at the top and is the one item yenile leaves in place,
    // so it has to be added before the first yenile.
    satirlar_->addStretch();
    kaydirma->setWidget(satirAlani_);
    v->addWidget(kaydirma, 1);
    kok->addWidget(new DpxKart(govde));
    // Called last, because it uses the row layout, the summary label and the clear button set up
    // above.
    yenile();
}

void SkGecmisKarti::yenile() {
    // Takes items from the front until only the closing stretch is left. takeAt hands the layout
    // item to the caller, hence the delete; that does not delete the widget, which is hidden at
    // once and freed later, as one of these rows may be handling the click that led here.
    while (satirlar_->count() > 1) {
        QLayoutItem *o = satirlar_->takeAt(0);
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    const QList<SkGecmisKaydi> &g = istasyon_.gecmis();
    const std::optional<SkGecmisKaydi> secili = istasyon_.gosterilen();
    int i = 0;
    for (const SkGecmisKaydi &k : g) {
        // The row's callback keeps the record's number and not a reference into the list, which
        // may have changed by the time of the click.
        const int no = k.no;
        // Counting up from 0 keeps the history's own order and puts each row above the closing
        // stretch. Without a shown record, no row is highlighted.
        satirlar_->insertWidget(i++, new GecmisSatiri(
                                         k, secili && secili->no == no,
                                         [this, no] {
                                             if (sec_)
                                                 sec_(no);
                                         },
                                         satirAlani_));
    }
    // The placeholder is an ordinary item of the row layout, so the next yenile clears it along
    // with the rows.
    if (g.isEmpty())
        satirlar_->insertWidget(
            0, etiket(QStringLiteral("Bugün henüz okutma yok."), 12, 400, P::gri400, satirAlani_));
    ozet_->setText(QStringLiteral("%1 okutma · %2 iptal/iade · %3 kontrol")
                       .arg(g.size())
                       .arg(istasyon_.iptalSayisi())
                       .arg(istasyon_.kontrolSayisi()));
    temizle_->setEnabled(!g.isEmpty());
}

} // namespace tarvix
