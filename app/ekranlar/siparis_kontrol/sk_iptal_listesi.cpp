/*
 * Shows the late-cancellation card: title with day chips, warning bands, filters, the table of
 * rows and the page control. The constructor builds the lasting widgets once; yenile then refills
 * them from the controller's query, page and view, at the end of construction and on each degisti.
 * Input runs the other way: a filter, chip or page button hands a changed copy of the query to
 * sorguDegistir, and the card follows when degisti comes back. The controller is held by reference
 * and must outlive the card.
 */
#include "app/ekranlar/siparis_kontrol/sk_iptal_listesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/siparis_kontrol/sk_iptal_denetleyici.h"
#include "app/ekranlar/siparis_kontrol/sk_okuyucular.h"
#include "app/ekranlar/siparis_kontrol/sk_yazi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_sayfalama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// A warning band, hidden until yenile has something to say in it. The text colour is given again
// because setStyleSheet replaces the sheet the label had.
QLabel *bant(QRgb zemin, QRgb renk, QWidget *ust) {
    QLabel *l = skYazi(QString(), 13, 600, renk, ust);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color:%1;background:%2;border-radius:8px;padding:8px 10px;")
                         .arg(Tema::stilRengi(renk), Tema::stilRengi(zemin)));
    l->hide();
    return l;
}

// Cuts to n characters and adds the ellipsis after them: with n = 40, a name of 41 becomes 40 plus
// "…", while one of 40 stays whole.
QString kisalt(const QString &m, int n) {
    return m.size() > n ? m.left(n) + QStringLiteral("…") : m;
}

} // namespace

SkIptalListesi::SkIptalListesi(SkIptalDenetleyici &d, bool isaretleyebilir, QWidget *ust)
    : QWidget(ust), d_(d), isaretleyebilir_(isaretleyebilir) {
    auto *govde = new QWidget(this);
    auto *v = dpxDikeyDuzen(govde, 8, {14, 12, 14, 12});

    auto *baslik = new QHBoxLayout;
    baslik->addWidget(skYazi(QStringLiteral("İptal edilen siparişler"), 15, 700, P::gri900, govde));
    baslikAlt_ = skYazi(QString(), 13, 400, P::gri500, govde);
    // With its width hint ignored, the subtitle takes what room is left and cannot push the card
    // wider.
    baslikAlt_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    baslik->addWidget(baslikAlt_, 1);
    cipler_ = new QWidget(govde);
    dpxYatayDuzen(cipler_, 4);
    baslik->addWidget(cipler_);
    v->addLayout(baslik);

    kapsamBandi_ = bant(P::amber100, P::amber900, govde);
    kesikBandi_ = bant(P::amber100, P::amber900, govde);
    v->addWidget(kapsamBandi_);
    v->addWidget(kesikBandi_);

    auto *suzgec = new QHBoxLayout;
    arama_ = new QLineEdit(govde);
    arama_->setObjectName(QStringLiteral("skIptalArama"));
    arama_->setPlaceholderText(QStringLiteral("Sipariş no, alıcı ya da takip no…"));
    arama_->setFixedWidth(280);
    // textEdited reports typing and not setText. The text goes to the paged list, which waits for
    // the search pause before it calls aramaUygula.
    connect(arama_, &QLineEdit::textEdited, this, [this](const QString &m) { d_.aramaDegisti(m); });
    suzgec->addWidget(arama_);
    pazaryeri_ = new QComboBox(govde);
    pazaryeri_->setFixedWidth(190);
    // activated comes from the user's choice alone. yenile clears and refills this box, and a
    // signal that also reported those changes would start queries from inside the redraw.
    connect(pazaryeri_, &QComboBox::activated, this, [this](int i) {
        SkIptalSorgusu::Degisim ds;
        ds.pazaryeri = pazaryeri_->itemData(i).toString();
        d_.sorguDegistir(d_.sorgu().kopya(ds, 1));
    });
    suzgec->addWidget(pazaryeri_);
    paketli_ = new QCheckBox(QStringLiteral("Yalnız paketlenmiş"), govde);
    // clicked, not toggled, for the same reason: setChecked in yenile must not come back here as a
    // new query.
    connect(paketli_, &QCheckBox::clicked, this, [this](bool acik) {
        SkIptalSorgusu::Degisim ds;
        ds.sadecePaketli = acik;
        d_.sorguDegistir(d_.sorgu().kopya(ds, 1));
    });
    // The filters wrap onto a second row, so the card never widens the page at 1100 px.
    auto *suzgec2 = new QHBoxLayout;
    suzgec->addStretch();
    suzgec2->addWidget(paketli_);
    // A refresh by hand is not silent: it clears the old error first and shows a new failure,
    // unlike the timer's reload.
    yenileDugmesi_ =
        new DpxDugme({.etiket = QStringLiteral("Yenile"),
                      .simge = Ikon{0xF2F1},
                      .eylem = [this] { d_.listeyiOku(false); },
                      .ipucu = QStringLiteral("F5 · liste 5 dakikada bir kendiliğinden yenilenir")},
                     govde);
    suzgec2->addWidget(yenileDugmesi_);
    sonGuncelleme_ = skYazi(QString(), 12, 400, P::gri500, govde);
    suzgec2->addWidget(sonGuncelleme_);
    suzgec2->addStretch();
    v->addLayout(suzgec);
    v->addLayout(suzgec2);

    hataBandi_ = bant(P::kirmizi50, P::kirmizi700, govde);
    aramaBandi_ = bant(P::amber100, P::amber900, govde);
    // The text is fixed and yenile just shows or hides the band. Its 500 is
    // SkIptalSorgusu::kAramaAdedi written out, so the two have to change together.
    aramaBandi_->setText(
        QStringLiteral("Arama, süzgece uyan ilk 500 iptal içinde yapıldı; bulamadıysanız gün "
                       "aralığını ya da pazaryerini daraltın."));
    v->addWidget(hataBandi_);
    v->addWidget(aramaBandi_);
    bos_ = skYazi(QString(), 13, 400, P::gri500, govde);
    bos_->setAlignment(Qt::AlignCenter);
    bos_->setMinimumHeight(60);
    v->addWidget(bos_);
    // Stands in for the table when the first load fails. It has its own retry button, which starts
    // the same load as "Yenile".
    ilkHata_ = new QWidget(govde);
    ilkHata_->setObjectName(QStringLiteral("skIlkHata"));
    auto *ih = dpxDikeyDuzen(ilkHata_, -1, {0, 12, 0, 12});
    ilkHataMetni_ = skYazi(QString(), 13, 600, P::kirmizi600, ilkHata_);
    ilkHataMetni_->setAlignment(Qt::AlignCenter);
    ilkHataMetni_->setWordWrap(true);
    ih->addWidget(ilkHataMetni_);
    auto *tekrar = new DpxDugme({.etiket = QStringLiteral("Tekrar dene"),
                                 .simge = Ikon{0xF2F1},
                                 .eylem =
                                     [this] {
                                         d_.listeyiOku(false);
                                     }},
                                ilkHata_);
    tekrar->setObjectName(QStringLiteral("skTekrarDene"));
    ih->addWidget(tekrar, 0, Qt::AlignHCenter);
    ilkHata_->hide();
    v->addWidget(ilkHata_);

    // The table keeps at least 940 px and scrolls sideways in less; its height is its rows'.
    kaydirma_ = dpxKaydirmaAlani(govde);
    // yenile sets the area's height to fit the rows, so nothing is left to scroll vertically.
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *kaydirma = kaydirma_;
    tablo_ = new QWidget(kaydirma);
    tablo_->setMinimumWidth(940);
    izgara_ = new QGridLayout(tablo_);
    izgara_->setContentsMargins(0, 0, 0, 0);
    izgara_->setHorizontalSpacing(10);
    izgara_->setVerticalSpacing(0);
    kaydirma->setWidget(tablo_);
    v->addWidget(kaydirma);
    // Starts as page 1 of an empty list; yenile puts in the real page and total.
    sayfalama_ = new DpxSayfalama(
        DpxSayfalama::Ayar::hesapla(1, 0, SkIptalSorgusu::kSayfaBoyu,
                                    [this](int s) { d_.sorguDegistir(d_.sorgu().kopya({}, s)); }),
        govde);
    v->addWidget(sayfalama_);

    auto *kok = dpxDikeyDuzen(this);
    kok->addWidget(new DpxKart(govde));
    connect(&d_, &SkIptalDenetleyici::degisti, this, &SkIptalListesi::yenile);
    // First fill, before any signal has come. It touches nearly all the widgets made above, so it
    // has to stay last.
    yenile();
}

// Redraws the card from the controller's present state and keeps nothing from the last run. It may
// run at any time after construction, also before the first page, when p is empty; code that reads
// p has to allow for that.
void SkIptalListesi::yenile() {
    const SkIptalSorgusu &q = d_.sorgu();
    const std::optional<SkIptalSayfasi> &p = d_.sayfa();
    baslikAlt_->setText(QStringLiteral("· son %1 gün (sipariş tarihine göre)").arg(q.gun));

    // Day chips from the server's options, the current one marked.
    auto *ch = static_cast<QHBoxLayout *>(cipler_->layout());
    // takeAt gives up the layout item but leaves its widget alive under cipler_. The widget goes
    // by deleteLater because this may be running inside that chip's own click, through
    // sorguDegistir and degisti.
    while (QLayoutItem *o = ch->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    // Until a page brings the server's choices, the same five day counts stand in that
    // SkIptalSayfasi::json falls back to.
    const QList<int> gunler = p ? p->gunSecenekleri : QList<int>{7, 15, 30, 60, 90};
    for (int g : gunler) {
        auto *c = new DpxDugme({.etiket = QStringLiteral("%1 gün").arg(g),
                                .birincil = g == q.gun,
                                .eylem =
                                    [this, g] {
                                        SkIptalSorgusu::Degisim ds;
                                        ds.gun = g;
                                        // A new day range starts again at page 1, since the old
                                        // page may not exist in it.
                                        d_.sorguDegistir(d_.sorgu().kopya(ds, 1));
                                    },
                                .ic = QMargins(8, 3, 8, 3)},
                               cipler_);
        ch->addWidget(c);
    }

    // Names the channels whose cancellations the list cannot show, so that their absence is not
    // read as "none cancelled".
    if (p && !p->kapsamDisi.isEmpty()) {
        QStringList adlar;
        for (const SkKanal &k : p->kapsamDisi)
            adlar << k.ad;
        kapsamBandi_->setText(
            adlar.join(QStringLiteral(", ")) +
            QStringLiteral(" için durum haritası tanımlı değil — bu kanalların iptalleri bu listede "
                           "görünmez. Etiket okutma yine de çalışır, ama durumu \"bilinmiyor\" der "
                           "(KONTROL EDİN)."));
        kapsamBandi_->show();
    } else {
        kapsamBandi_->hide();
    }
    if (p && p->kesildi) {
        QString m = QStringLiteral("Liste sunucu tavanında kesildi");
        if (!p->kesilenKanallar.isEmpty())
            m += QStringLiteral(" (") + p->kesilenKanallar.join(QStringLiteral(", ")) + QLatin1Char(')');
        // A limit of 0 means the answer gave none, and that part is left out. With channels A and
        // B and a limit of 200 the band reads "… kesildi (A, B): kanal başına ilk 200 kayıt. Gün
        // aralığını daraltın."
        if (p->tavan >= 1)
            m += QStringLiteral(": kanal başına ilk %1 kayıt").arg(p->tavan);
        kesikBandi_->setText(m + QStringLiteral(". Gün aralığını daraltın."));
        kesikBandi_->show();
    } else {
        kesikBandi_->hide();
    }

    // The marketplace choice: every code of the counts and of the rows, in text order.
    QStringList kodlar;
    if (p) {
        kodlar = p->kanalSayilari.keys();
        // A code may occur in the rows without a count; it is added once, and shown below without
        // a number in brackets.
        for (const SkIptalSatiri &r : p->iptaller)
            if (!r.pazaryeri.isEmpty() && !kodlar.contains(r.pazaryeri))
                kodlar << r.pazaryeri;
        kodlar.sort();
    }
    // Refilling loses the selection, so it is set again below from the query, by code and not by
    // position: the list may have changed in length and order.
    pazaryeri_->clear();
    pazaryeri_->addItem(QStringLiteral("Tüm pazaryerleri"), QString());
    for (const QString &k : kodlar) {
        QString ad = skPazaryeriAdi(k);
        // p is not tested here because without a page kodlar is empty and the loop does not run.
        if (p->kanalSayilari.contains(k))
            ad += QStringLiteral(" (%1)").arg(p->kanalSayilari.value(k));
        pazaryeri_->addItem(ad, k);
    }
    // findData gives -1 for a code not in the box, which max turns into 0, the "Tüm pazaryerleri"
    // entry.
    pazaryeri_->setCurrentIndex(std::max(0, pazaryeri_->findData(q.pazaryeri)));
    paketli_->setChecked(q.sadecePaketli);
    yenileDugmesi_->setEnabled(!d_.yukleniyor());
    sonGuncelleme_->setText(d_.sonYukleme().isValid() ? QStringLiteral("Son güncelleme ") +
                                                            d_.sonYukleme().toString(QStringLiteral("HH:mm"))
                                                      : QString());

    // Before any list came, a failure is the body itself, with "Tekrar dene"; after, a band over the rows.
    hataBandi_->setVisible(p && !d_.hataMetni().isEmpty());
    hataBandi_->setText(QStringLiteral("Liste yenilenemedi: ") + d_.hataMetni());
    ilkHata_->setVisible(!p && !d_.hataMetni().isEmpty());
    ilkHataMetni_->setText(d_.hataMetni());
    const SkListeGorunumu g = d_.gorunum();
    // Warns that the search covered just part of the matching cancellations, so an order not found
    // here may still exist.
    aramaBandi_->setVisible(p && g.aramaKesik);
    satirlariKur();
    // The line under the filters has three cases: no page yet (loading, or hidden when ilkHata_
    // shows the failure), a page with no row to show, and rows, where it is hidden.
    if (!p) {
        bos_->setText(d_.hataMetni().isEmpty() ? QStringLiteral("Yükleniyor…") : QString());
        bos_->setVisible(d_.hataMetni().isEmpty());
    } else if (g.satirlar.isEmpty()) {
        // Tells an empty result of the user's filters from a period without cancellations. The day
        // range does not count as a filter, as the second text names it.
        const bool suzgecli = q.aramali() || !q.pazaryeri.isEmpty() || q.sadecePaketli;
        bos_->setText(suzgecli ? QStringLiteral("Bu süzgece uyan iptal yok.")
                               : QStringLiteral("Son %1 günde iptal edilen sipariş yok.").arg(q.gun));
        bos_->show();
    } else {
        bos_->hide();
    }
    tablo_->setVisible(p && !g.satirlar.isEmpty());
    kaydirma_->setVisible(p && !g.satirlar.isEmpty());
    // The grid was just refilled, so its layout is brought up to date before the size hint is
    // read.
    izgara_->activate();
    // isHidden looks at the table's own flag; isVisible would also be false while the card itself
    // is not on screen, and the height would come out as 0. Room for the sideways scroll bar is
    // added: a grid of 300 px with a 14 px bar gives 316.
    kaydirma_->setFixedHeight(tablo_->isHidden() ? 0
                                                 : izgara_->sizeHint().height() +
                                                       style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2);
    sayfalama_->setVisible(p && g.sayfaSayisi >= 2);
    // The callback changes the page alone. Within a search that leaves the request as it was, so
    // paging there needs no load.
    sayfalama_->ayarla(
        DpxSayfalama::Ayar::hesapla(g.sayfa, g.toplam, SkIptalSorgusu::kSayfaBoyu,
                                    [this](int s) { d_.sorguDegistir(d_.sorgu().kopya({}, s)); }));
}

// Rebuilds the whole table, header included, from the controller's view. yenile must call it
// before measuring the grid.
void SkIptalListesi::satirlariKur() {
    while (QLayoutItem *o = izgara_->takeAt(0)) {
        if (o->widget()) {
            // deleteLater leaves the old widget a child of tablo_ until the event loop runs.
            // Hiding it takes it off the screen now and also marks it as explicitly hidden, so the
            // loop at the end of this method does not show it again.
            o->widget()->hide();
            o->widget()->deleteLater();
        }
        delete o;
    }
    const QStringList basliklar{QStringLiteral("PAZARYERİ"),     QStringLiteral("SİPARİŞ"),
                                QStringLiteral("ALICI"),         QStringLiteral("KARGO TAKİP"),
                                QStringLiteral("DURUM"),         QStringLiteral("PAKETLENDİ Mİ?"),
                                QStringLiteral("SİPARİŞ TARİHİ")};
    for (int i = 0; i < basliklar.size(); ++i)
        izgara_->addWidget(skYazi(basliklar[i], 11, 700, P::gri500, tablo_), 0, i);
    // The marketplace and date columns do not stretch and rely on the minimum widths set below;
    // the five between share the remaining width as 3:3:3:2:4.
    const QList<int> paylar{0, 3, 3, 3, 2, 4, 0};
    for (int i = 0; i < paylar.size(); ++i)
        izgara_->setColumnStretch(i, paylar[i]);
    izgara_->setColumnMinimumWidth(0, 118);
    izgara_->setColumnMinimumWidth(6, 122);
    const QList<SkIptalSatiri> satirlar = d_.gorunum().satirlar;
    // Grid row 0 holds the headings, so the orders start at 1.
    int satirNo = 1;
    for (const SkIptalSatiri &r : satirlar) {
        const int s = satirNo++;
        // A packed row: light red with a red edge, until its parcel is back on the shelf.
        auto *zemin = new QWidget(tablo_);
        zemin->setAttribute(Qt::WA_StyledBackground);
        // The name ties the sheet below to this widget by its "#" selector.
        zemin->setObjectName(QStringLiteral("skIptalSatiri"));
        zemin->setStyleSheet(r.paketlendi
                                 ? QStringLiteral("#skIptalSatiri{background:%1;border-left:3px solid %2;}")
                                       .arg(Tema::stilRengi(P::kirmizi50), Tema::stilRengi(P::kirmizi600))
                                 : QStringLiteral("#skIptalSatiri{border-bottom:1px solid %1;}")
                                       .arg(Tema::stilRengi(P::gri100)));
        // The background spans the seven columns in the same grid row as the cells. It is created
        // before them, so they are stacked above it.
        izgara_->addWidget(zemin, s, 0, 1, 7);
        QLabel *pz = skYazi(r.pazaryeriAdi, 11, 700, P::mor700, tablo_);
        // Added to the sheet skYazi set, so that its font and colour stay.
        pz->setStyleSheet(pz->styleSheet() +
                          QStringLiteral("background:%1;border-radius:8px;padding:2px 8px;")
                              .arg(Tema::stilRengi(P::mor50)));
        izgara_->addWidget(pz, s, 0, Qt::AlignLeft | Qt::AlignVCenter);
        izgara_->addWidget(skYazi(r.siparisNo, 13, 700, P::gri900, tablo_), s, 1);
        izgara_->addWidget(
            skYazi(r.alici.isEmpty() ? QStringLiteral("—") : kisalt(r.alici, 40), 13, 400, P::gri800, tablo_),
            s, 2);
        izgara_->addWidget(
            skYazi(r.kargoTakip.isEmpty() ? QStringLiteral("—") : r.kargoTakip, 13, 400, P::gri700, tablo_),
            s, 3);
        // An order without a readable state label shows the marketplace's raw state instead.
        QLabel *durum =
            skYazi(r.durumEtiket.isEmpty() ? r.durumHam : r.durumEtiket, 11, 700, P::kirmizi700, tablo_);
        durum->setStyleSheet(durum->styleSheet() +
                             QStringLiteral("background:%1;border-radius:8px;padding:2px 8px;")
                                 .arg(Tema::stilRengi(P::kirmizi100)));
        izgara_->addWidget(durum, s, 4, Qt::AlignLeft | Qt::AlignVCenter);
        auto *paket = new QWidget(tablo_);
        auto *pv = dpxDikeyDuzen(paket, 2, {0, 6, 0, 6});
        // paketlendi decides first: a row still flagged as packed gets the warning below even when
        // rafaDondu is set, and "✓ Rafa döndü" is for unpacked rows.
        if (!r.paketlendi && r.rafaDondu) {
            pv->addWidget(skYazi(QStringLiteral("✓ Rafa döndü"), 13, 700, P::yesil700, paket));
        } else if (!r.paketlendi) {
            pv->addWidget(skYazi(r.paketDurum.isEmpty() ? QStringLiteral("—")
                                                        : QStringLiteral("paketleme: ") + r.paketDurum,
                                 13, 400, P::gri500, paket));
        } else {
            pv->addWidget(
                skYazi(QStringLiteral("PAKETLENDİ — kargoya vermeyin"), 13, 800, P::kirmizi700, paket));
            if (!r.paketBitis.isEmpty())
                pv->addWidget(skYazi(skTarihSaat(r.paketBitis), 11, 400, P::gri500, paket));
            if (isaretleyebilir_) {
                // While the mark runs, the button is disabled and has no action. The controller
                // sends degisti when the busy rows change, which rebuilds this row with the other
                // label.
                const bool mesgul = d_.isaretleniyor(r.anahtar());
                // The action copies r, because the row list is local to this method and gone by
                // the time of the click.
                auto *b = new DpxDugme(
                    {.etiket = mesgul ? QStringLiteral("İşaretleniyor…") : QStringLiteral("Rafa döndü"),
                     .eylem = mesgul ? std::function<void()>() : [this, r] { isaretle(r); },
                     .ipucu = QStringLiteral("Paketi açıp ürünleri rafa koyduysanız işaretleyin"),
                     .ic = QMargins(8, 3, 8, 3)},
                    paket);
                b->setEnabled(!mesgul);
                pv->addWidget(b, 0, Qt::AlignLeft);
            }
        }
        izgara_->addWidget(paket, s, 5);
        izgara_->addWidget(skYazi(skTarihSaat(r.tarih), 12, 400, P::gri700, tablo_), s, 6);
    }
    // Shown now rather than by the layout later, so the table's height below counts them.
    for (QWidget *w : tablo_->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

// Asks, sends and reports through the controller's isaretle. The row is taken by value since the
// coroutine outlives the click, and the button that started it is replaced when the table is
// rebuilt.
QCoro::Task<> SkIptalListesi::isaretle(SkIptalSatiri r) {
    QStringList maddeler{r.pazaryeriAdi + QStringLiteral(" · #") + r.siparisNo};
    if (!r.alici.isEmpty())
        maddeler << QStringLiteral("Alıcı: ") + r.alici;
    SatirEylemiAyari rapor{
        .soruBasligi = QStringLiteral("Rafa döndü olarak işaretlensin mi?"),
        .soruDugmesi = QStringLiteral("Evet, rafa döndü"),
        .soru = {.metin = QStringLiteral("Paketi açıp ürünleri rafa geri koyduğunuzu onaylayın. Sipariş bu "
                                         "listede artık kırmızı görünmez."),
                 .maddeler = maddeler},
        .hataBasligi = QStringLiteral("İşaretlenemedi"),
        .bildirimAlti = QLatin1Char('#') + r.siparisNo};
    // The question and report texts are made before r is moved away. The result is not needed:
    // satirEylemi is given the texts for the report, and the controller's reload redraws the
    // table.
    const SkIptalDenetleyici::Isaret sonuc = co_await d_.isaretle(std::move(r), this, std::move(rapor));
    Q_UNUSED(sonuc)
}

} // namespace tarvix
