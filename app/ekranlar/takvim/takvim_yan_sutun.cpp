/*
 * Builds the calendar's side column: a searchable list of upcoming events, the coming special days
 * and the assistant's panel. Two watched reads of the session supply the lists; a signal, a search
 * edit or a changed filter empties the list concerned and draws it anew from the state its read
 * holds at that moment. An error or a spinner appears only while there is no value to draw. Clicks
 * on days and events leave through the callbacks in eylemler_, while questions pass through an
 * editable window before they reach the session's assistant.
 */
#include "app/ekranlar/takvim/takvim_yan_sutun.h"

#include "app/core/metin.h"
#include "app/core/tema.h"
#include "app/ekranlar/ortak/asistana_sor.h"
#include "app/ekranlar/ortak/form_penceresi.h"
#include "app/ekranlar/takvim/asistan/takvim_ai_paneli.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/takvim_karti.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_yazi.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

QColor renk(QRgb r) {
    return QColor::fromRgba(r);
}

QLabel *duzEtiket(const QString &metin, qreal boyut, QFont::Weight agirlik, QRgb r, QWidget *ust) {
    auto *e = new QLabel(metin, ust);
    e->setTextFormat(Qt::PlainText); // server texts never as markup
    e->setFont(dpxYazi(boyut, agirlik));
    QPalette p = e->palette();
    // The colour sits in the palette, so a caller can still give the label a style sheet for its
    // background, as the day block does.
    p.setColor(QPalette::WindowText, renk(r));
    e->setPalette(p);
    return e;
}

// The icon on a faint square of its colour, the title and the grey subtitle.
QWidget *yanBaslik(Ikon simge, QRgb r, const QString &baslik, const QString &alt, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *h = dpxYatayDuzen(w);
    auto *kare = new QWidget(w);
    kare->setAttribute(Qt::WA_StyledBackground);
    kare->setFixedSize(32, 32);
    kare->setStyleSheet(
        QStringLiteral("background: %1; border-radius: 8px;").arg(Tema::stilRengi(Tema::saydam(r, 0x1A))));
    auto *ortala = dpxYatayDuzen(kare);
    ortala->addWidget(new IkonEtiketi(simge, 14, renk(r), kare), 0, Qt::AlignCenter);
    h->addWidget(kare);
    auto *v = new QVBoxLayout;
    v->setSpacing(0);
    v->addWidget(duzEtiket(baslik, 14, QFont::Bold, P::gri900, w));
    v->addWidget(duzEtiket(alt, 12, QFont::Normal, P::gri500, w));
    h->addLayout(v, 1);
    return w;
}

QWidget *kucukYukleniyor(QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *h = new QHBoxLayout(w);
    h->addStretch();
    h->addWidget(new DpxDonenSimge(14, P::gri400, w));
    h->addStretch();
    return w;
}

QWidget *kucukBos(Ikon simge, const QString &metin, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *v = new QVBoxLayout(w);
    v->addWidget(new IkonEtiketi(simge, 18, renk(P::gri300), w), 0, Qt::AlignHCenter);
    auto *e = duzEtiket(metin, 12.5, QFont::Normal, P::gri500, w);
    e->setAlignment(Qt::AlignCenter);
    e->setWordWrap(true);
    v->addWidget(e);
    return w;
}

QWidget *kucukHata(std::exception_ptr hata, std::function<void()> yeniden, QWidget *ust) {
    auto *w = new QWidget(ust);
    auto *v = new QVBoxLayout(w);
    auto *e = duzEtiket(tkHataMetni(hata), 12.5, QFont::Medium, P::kirmizi600, w);
    e->setAlignment(Qt::AlignCenter);
    e->setWordWrap(true);
    v->addWidget(e);
    auto *d = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"), .eylem = std::move(yeniden)}, w);
    v->addWidget(d, 0, Qt::AlignHCenter);
    return w;
}

// A clickable panel that turns light grey under the pointer.
class TiklanirKart : public QWidget {
public:
    TiklanirKart(std::function<void()> tik, QWidget *ust) : QWidget(ust), tik_(std::move(tik)) {
        // A QWidget subclass paints a style sheet background only with this attribute.
        setAttribute(Qt::WA_StyledBackground);
        setObjectName(QStringLiteral("yanKart"));
        setCursor(Qt::PointingHandCursor);
        boya(false);
    }

protected:
    void enterEvent(QEnterEvent *) override { boya(true); }
    void leaveEvent(QEvent *) override { boya(false); }
    // The left button must be let go inside the card, so dragging off it before the release
    // cancels the click.
    void mouseReleaseEvent(QMouseEvent *e) override {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && tik_)
            tik_();
    }

private:
    void boya(bool uzerinde) {
        // The selector limits the style to the card itself; without it the background and radius
        // would also reach the labels and buttons inside.
        setStyleSheet(QStringLiteral("#yanKart { background: %1; border-radius: 10px; }")
                          .arg(Tema::stilRengi(uzerinde ? P::gri100 : P::beyaz)));
    }
    std::function<void()> tik_;
};

// Empties the layout until takeAt() returns null. Widgets go through deleteLater() because a
// redraw may start in the click handler of one of them, such as the retry button, which must live
// until that handler returns. The layout item belongs to the caller after takeAt() and is deleted
// at once; a stretch consists of nothing else.
void temizle(QVBoxLayout *l) {
    while (QLayoutItem *o = l->takeAt(0)) {
        if (QWidget *w = o->widget())
            w->deleteLater();
        delete o;
    }
}

} // namespace

// Builds the widgets first, then starts the two watches and draws. The draw methods read arama_,
// the body layouts and the watches, so all of these must be set before the first draw. The
// connections report later changes only, which is why both lists are drawn once by hand at the
// end.
TakvimYanSutun::TakvimYanSutun(Kapsayici &oturum, Eylemler eylemler, QWidget *ust)
    : QWidget(ust), oturum_(oturum), eylemler_(std::move(eylemler)) {
    setFixedWidth(320);
    auto *dikey = dpxDikeyDuzen(this, 14);

    QWidget *yakinKart = tkSayfaKarti(QStringLiteral("yakinKart"), this);
    auto *yk = dpxDikeyDuzen(yakinKart, -1, {14, 14, 14, 14});
    yk->addWidget(yanBaslik(Ikon{0xf133}, P::mavi600, QStringLiteral("En Yakın Etkinlikler"),
                            QStringLiteral("Önümüzdeki 30 gün"), yakinKart));
    auto *girdi = new DpxGirdi({.ipucu = QStringLiteral("Etkinliklerde ara…"),
                                .onEk = new IkonEtiketi(Ikon{0xf002}, 11, renk(P::gri400)),
                                .degisti =
                                    [this](const QString &) {
                                        // Filters the events already loaded; typing sends no
                                        // request.
                                        yakinlariCiz();
                                    }},
                               yakinKart);
    arama_ = girdi->alan();
    yk->addWidget(girdi);
    auto *kaydirma = dpxDikeyKaydirma(yakinKart);
    yakinListe_ = new QWidget;
    yakinGovde_ = dpxDikeyDuzen(yakinListe_, 6);
    kaydirma->setWidget(yakinListe_);
    // The column is taller than the calendar beside it with the assistant under it: the page
    // scrolls rather than the list being squeezed to a line.
    kaydirma->setMinimumHeight(240);
    yk->addWidget(kaydirma);
    dikey->addWidget(yakinKart);

    QWidget *ozelKart = tkSayfaKarti(QStringLiteral("ozelKart"), this);
    auto *ok = dpxDikeyDuzen(ozelKart, -1, {14, 14, 14, 14});
    ok->addWidget(yanBaslik(Ikon{0xf06b}, P::amber500, QStringLiteral("Yaklaşan Özel Günler"),
                            QStringLiteral("Kampanya hazırlığı için"), ozelKart));
    ozelGovde_ = new QVBoxLayout;
    ozelGovde_->setSpacing(4);
    ok->addLayout(ozelGovde_);
    auto *not_ = duzEtiket(QStringLiteral("Hazırlık önerisi için Zelpa AI'ya sorun."), 12, QFont::Normal,
                           P::gri500, ozelKart);
    auto *sor = new DpxDugme(
        {.etiket = QStringLiteral("Asistana Sor"),
         .simge = Ikon{0xE2CA},
         .eylem =
             [this] {
                 // Read at the click, so the question names the special day that is first at that
                 // moment: "Anneler Günü" gives "Anneler Günü için hazırlık önerir misin?".
                 // Without a value or with an empty list the general question is used.
                 const auto &d = ozelIzleme_.durum();
                 if (d.deger && !d.deger->isEmpty())
                     this->sor(d.deger->first().baslik().trimmed() +
                               QStringLiteral(" için hazırlık önerir misin?"));
                 else
                     this->sor(QStringLiteral("Yaklaşan özel günler için kampanya hazırlığı önerir misin?"));
             },
         .ipucu = QStringLiteral("Zelpa AI'ya hazırlık önerisi sor")},
        ozelKart);
    auto *altSatir = new QWidget(ozelKart);
    auto *as = dpxDikeyDuzen(altSatir, -1, {0, 6, 0, 0});
    as->addWidget(not_);
    as->addWidget(sor, 0, Qt::AlignLeft);
    // Without an assistant in this session nothing could take the question.
    altSatir->setVisible(asistanaSor(oturum_).var());
    sorDugmesi_ = sor;
    ok->addWidget(altSatir);
    dikey->addWidget(ozelKart);
    // The assistant at the foot: it lives as long as the column, so it loads afresh when shown again.
    aiPaneli_ = new TakvimAiPaneli(oturum_, eylemler_.gunGit, 440, {}, this);
    dikey->addWidget(aiPaneli_);
    dikey->addStretch();

    // 15 is both the number of events asked for and the key of the cached read, so the retry in
    // yakinlariCiz() must pass the same number to reload the read watched here.
    yakinIzleme_ = takvimYaklasanProvider(oturum_).izle(15);
    // Here the number is only a key: the loading function ignores it. The retry in
    // ozelGunleriCiz() has to repeat it all the same.
    ozelIzleme_ = takvimOzelGunlerProvider(oturum_).izle(6);
    connect(&yakinIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, &TakvimYanSutun::yakinlariCiz);
    connect(&ozelIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, &TakvimYanSutun::ozelGunleriCiz);
    yakinlariCiz();
    ozelGunleriCiz();
}

// Unchanged values return early, which spares rebuilding the cards. Only the event list is
// redrawn, since the special days take their colours from their own data. The filter works on the
// events already loaded, so fewer than 15 may remain.
void TakvimYanSutun::suzgecAyarla(const QSet<QString> &kategoriler, const TkOzelRenkler &ozel) {
    if (kategoriler == kategoriler_ && ozel == ozel_)
        return;
    kategoriler_ = kategoriler;
    ozel_ = ozel;
    yakinlariCiz();
}

void TakvimYanSutun::listeYuksekligiAyarla(int yukseklik) {
    listeYuksekligi_ = yukseklik;
    // setWidget() placed yakinListe_ in the scroll area's viewport, so the area is its
    // grandparent. If that nesting changes, the cast gives null and the height is stored but not
    // applied.
    if (auto *k = qobject_cast<QScrollArea *>(yakinListe_->parentWidget()->parentWidget()))
        k->setMaximumHeight(yukseklik);
}

// The titles of the cards last drawn, in their order and after both filters; empty while there is
// no value. An untitled event is in it as an empty string, not as the dash its card shows.
QStringList TakvimYanSutun::yakinBasliklar() const {
    return yakinBasliklar_;
}

void TakvimYanSutun::yakinlariCiz() {
    temizle(yakinGovde_);
    yakinBasliklar_.clear();
    const auto &d = yakinIzleme_.durum();
    if (!d.deger) {
        yakinGovde_->addWidget(
            d.hata ? kucukHata(
                         d.hata, [this] { takvimYaklasanProvider(oturum_).yenile(15); }, yakinListe_)
                   : kucukYukleniyor(yakinListe_));
        return;
    }
    // Titles and search text go through the same folding before they are compared. Blanks alone
    // are trimmed away and filter nothing.
    const QString suzgec = kucukHarfTr(arama_->text().trimmed());
    const QDate bugun = QDate::currentDate();
    for (const TkEtkinlik &e : *d.deger) {
        const TkKategori k = takvimEtkinlikKategorisi(e);
        // An empty kategoriler_ therefore leaves no card at all.
        if (!kategoriler_.contains(k.anahtar))
            continue;
        if (!suzgec.isEmpty() && !kucukHarfTr(e.baslik()).contains(suzgec))
            continue;
        yakinBasliklar_ << e.baslik();
        // An event without a start day shows today in its day block and leads to today when
        // clicked.
        const QDate gun = e.baslangicGunu() ? e.baslangicGunu()->date() : bugun;
        auto *kart = new TiklanirKart(
            [this, gun] {
                if (eylemler_.gunGit)
                    eylemler_.gunGit(gun);
            },
            yakinListe_);
        kart->setToolTip(QStringLiteral("Takvimde bu güne git"));
        auto *h = dpxYatayDuzen(kart, -1, {0, 6, 8, 6});
        auto *cubuk = new QWidget(kart);
        cubuk->setFixedWidth(3);
        cubuk->setStyleSheet(
            QStringLiteral("background: %1;").arg(Tema::stilRengi(takvimKategoriRengi(k, ozel_))));
        h->addWidget(cubuk);
        auto *gunBlok = new QWidget(kart);
        gunBlok->setFixedWidth(42);
        gunBlok->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;")
                                   .arg(Tema::stilRengi(takvimKategoriZemini(k, ozel_))));
        auto *gv = dpxDikeyDuzen(gunBlok, 0, {0, 4, 0, 4});
        for (auto [metin, boyut] :
             {std::pair{QString::number(gun.day()), 16.0}, std::pair{tkKisaGunAdi(gun.dayOfWeek()), 11.0}}) {
            auto *e2 = duzEtiket(metin, boyut, QFont::Bold, takvimKategoriYazisi(k, ozel_), gunBlok);
            e2->setAlignment(Qt::AlignCenter);
            // The day block's style sheet has no selector and so applies to its labels too; this
            // keeps them from painting rounded boxes of their own.
            e2->setStyleSheet(QStringLiteral("background: transparent;"));
            gv->addWidget(e2);
        }
        h->addWidget(gunBlok, 0, Qt::AlignTop);
        auto *v = new QVBoxLayout;
        v->setSpacing(2);
        v->addWidget(new DpxPill(k.ad, renk(takvimKategoriZemini(k, ozel_)),
                                 renk(takvimKategoriYazisi(k, ozel_)), {}, kart),
                     0, Qt::AlignLeft);
        auto *baslik = duzEtiket(e.baslik().isEmpty() ? QStringLiteral("—") : e.baslik(), 13, QFont::DemiBold,
                                 P::gri900, kart);
        baslik->setWordWrap(true);
        // Room for two wrapped lines and 2 pixels: a line spacing of 17 gives 36.
        baslik->setMaximumHeight(2 * baslik->fontMetrics().lineSpacing() + 2);
        v->addWidget(baslik);
        QStringList parcalar;
        QString tarih = tkTarih(e.baslangicTarihi());
        // The end date is added only if it differs: 3 to 5 June shows both dates, an event within
        // 3 June just one.
        if (e.bitisVar() && !e.bitisTarihi().isEmpty() && e.bitisTarihi() != e.baslangicTarihi())
            tarih += QStringLiteral(" – ") + tkTarih(e.bitisTarihi());
        parcalar << tarih;
        // An all-day event shows no time. The comparison is with the exact text, so it must change
        // together with what tkEtkinlikSaatMetni() returns.
        if (const QString saat = tkEtkinlikSaatMetni(e); saat != u"Tüm gün")
            parcalar << saat;
        if (!e.konum().trimmed().isEmpty())
            parcalar << e.konum().trimmed();
        auto *ayrinti = duzEtiket(parcalar.join(QStringLiteral(" · ")), 12, QFont::Normal, P::gri500, kart);
        ayrinti->setWordWrap(true);
        v->addWidget(ayrinti);
        // The event is captured by value: e refers into the read's list, which a reload may
        // replace while this button still exists.
        auto *bag = new DpxDugme({.etiket = QStringLiteral("Detayları Gör →"),
                                  .eylem =
                                      [this, e] {
                                          if (eylemler_.detay)
                                              eylemler_.detay(e);
                                      },
                                  .ic = {0, 2, 0, 2}},
                                 kart);
        v->addWidget(bag, 0, Qt::AlignLeft);
        h->addLayout(v, 1);
        yakinGovde_->addWidget(kart);
    }
    // Counts the cards drawn, not the events loaded, so filters that drop everything also lead to
    // the empty state.
    if (yakinBasliklar_.isEmpty())
        yakinGovde_->addWidget(kucukBos(Ikon{0xf133}, QStringLiteral("Etkinlik bulunamadı"), yakinListe_));
    yakinGovde_->addStretch();
}

// Redraws the special days in the same steps as the event list, but without a category or search
// filter.
void TakvimYanSutun::ozelGunleriCiz() {
    temizle(ozelGovde_);
    const auto &d = ozelIzleme_.durum();
    // ozelGovde_ is nested in the card's layout; parentWidget() still finds the card, which
    // becomes the parent of the rows.
    QWidget *kap = ozelGovde_->parentWidget();
    if (!d.deger) {
        ozelGovde_->addWidget(d.hata
                                  ? kucukHata(
                                        d.hata, [this] { takvimOzelGunlerProvider(oturum_).yenile(6); }, kap)
                                  : kucukYukleniyor(kap));
        return;
    }
    if (d.deger->isEmpty()) {
        ozelGovde_->addWidget(
            kucukBos(Ikon{0xf06b}, QStringLiteral("Önümüzdeki 120 günde özel gün yok."), kap));
        return;
    }
    const QDate bugun = QDate::currentDate();
    for (const TkOzelGun &o : *d.deger) {
        const QDate gun = o.baslangic() ? o.baslangic()->date() : bugun;
        auto *satir = new TiklanirKart(
            [this, gun] {
                if (eylemler_.gunGit)
                    eylemler_.gunGit(gun);
            },
            kap);
        auto *h = dpxYatayDuzen(satir, -1, {6, 6, 6, 6});
        auto *nokta = new QWidget(satir);
        nokta->setFixedSize(8, 8);
        // The day's own colour if tkRenk() yields one, else the colour of its type.
        nokta->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 4px;")
                .arg(Tema::stilRengi(tkRenk(o.renkHam()).value_or(tkTatilTurRengi(o.tur())))));
        h->addWidget(nokta);
        auto *v = new QVBoxLayout;
        v->setSpacing(0);
        auto *ad = duzEtiket(o.baslik(), 13, QFont::DemiBold, P::gri900, satir);
        // A long name wraps onto a second line, as the upcoming events' titles do, instead of
        // being cut off at the card's edge; the whole name stays in the tooltip.
        ad->setWordWrap(true);
        ad->setMaximumHeight(2 * ad->fontMetrics().lineSpacing() + 2);
        ad->setToolTip(o.baslik());
        v->addWidget(ad);
        QString tarih = tkTarih(o.tarih());
        if (o.cokGunlu())
            tarih += QStringLiteral(" – ") + tkTarih(o.bitisTarihi());
        v->addWidget(duzEtiket(tarih, 12, QFont::Normal, P::gri500, satir));
        h->addLayout(v, 1);
        // With 14 days left the pill is amber, with 15 it is grey. A day under way is amber
        // whatever kalan() returns.
        const bool yakin = o.devamEdiyor() || o.kalan() < 15;
        h->addWidget(new DpxPill(tkKalanMetni(o.kalan(), o.devamEdiyor()),
                                 renk(yakin ? P::amber100 : P::gri100), renk(yakin ? P::amber700 : P::gri600),
                                 {}, satir));
        if (asistanaSor(oturum_).var()) {
            const QString soru = o.baslik().trimmed() + QStringLiteral(" için hazırlık önerir misin?");
            h->addWidget(new DpxDugme({.simge = Ikon{0xE2CA},
                                       .eylem = [this, soru] { sor(soru); },
                                       .ipucu = QStringLiteral("Asistana sor: hazırlık önerisi"),
                                       .ic = {6, 4, 6, 4}},
                                      satir));
        }
        ozelGovde_->addWidget(satir);
    }
}

// Opens the window with the suggested question and returns while it is still open; the coroutine
// at the end waits for the result and sends it.
void TakvimYanSutun::sor(const QString &soru) {
    // The question is shown first, so the user can change it before it goes.
    auto *kutu = new QWidget;
    kutu->setObjectName(QStringLiteral("asistanSorusu"));
    auto *v = dpxDikeyDuzen(kutu, -1);
    auto *aciklama =
        duzEtiket(QStringLiteral("Soru Zelpa AI paneline gönderilir; göndermeden önce düzenleyebilirsiniz."),
                  12.5, QFont::Normal, P::gri500, kutu);
    aciklama->setWordWrap(true);
    v->addWidget(aciklama);
    auto *alan = new QPlainTextEdit(soru, kutu);
    alan->setObjectName(QStringLiteral("soruAlani"));
    alan->setFixedHeight(alan->fontMetrics().lineSpacing() * 4 + 12);
    // Cuts typed or pasted text to 1000 UTF-16 units. setPlainText() fires textChanged again, but
    // that run finds 1000 and stops. It also resets the cursor, which is therefore put back at the
    // end: 1005 units become 1000, with the cursor at 1000.
    QObject::connect(alan, &QPlainTextEdit::textChanged, alan, [alan] {
        if (alan->toPlainText().size() > 1000) {
            QTextCursor c = alan->textCursor();
            alan->setPlainText(alan->toPlainText().left(1000));
            c.setPosition(1000);
            alan->setTextCursor(c);
        }
    });
    v->addWidget(alan);
    auto *pencere = new DpxFormPenceresi({.baslik = QStringLiteral("Zelpa AI'ya sor"),
                                          .govde = kutu,
                                          .enFazlaGenislik = 440,
                                          .birincilEtiket = QStringLiteral("Asistana Gönder")});
    pencere->birincilDugme()->setSimge(Ikon{0xf1d8});
    const QPointer<QPlainTextEdit> a(alan);
    // The suggested question is no input of the user's: only a change to it is asked about.
    pencere->kirliIslevAyarla([a, soru] { return a && a->toPlainText() != soru; });
    const QPointer<DpxFormPenceresi> p(pencere);
    // A blank question is not accepted, so bitir() is not called for it. Otherwise the trimmed
    // text becomes the result awaited below.
    QObject::connect(pencere, &DpxFormPenceresi::kaydetIstendi, pencere, [p, a] {
        const QString metin = a ? a->toPlainText().trimmed() : QString();
        if (p && !metin.isEmpty())
            p->bitir(metin);
    });
    alan->setFocus();

    QPointer<TakvimYanSutun> ben(this);
    // The lambda takes parameters instead of captures: captures would die with the lambda object
    // at the end of this statement, while parameters are copied into the coroutine's frame and
    // outlast the await.
    [](QPointer<TakvimYanSutun> ben, DpxFormPenceresi *pencere) -> QCoro::Task<> {
        const QVariant sonuc = co_await formPenceresiAc(ben, pencere);
        const QString metin = sonuc.toString().trimmed();
        // The column may be destroyed while the window is open, so ben is checked before its
        // session is used. A result without text ends here too.
        if (!ben || metin.isEmpty())
            co_return;
        if (!asistanaSor(ben->oturum_).gonder(metin))
            dpxBildirim(ben, QStringLiteral("Zelpa AI önceki soruyu yanıtlıyor"),
                        {.alt = QStringLiteral("Yanıt gelince tekrar deneyin."), .hata = true});
    }(ben, pencere);
}

} // namespace tarvix
