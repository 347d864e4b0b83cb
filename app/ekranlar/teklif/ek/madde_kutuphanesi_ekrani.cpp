/*
 * Shows the clause library as a searchable, scrolling grid of cards and runs the windows that
 * change it. akis_ does the reading and signals degisti; ciz() answers by updating the header, the
 * frame and, when the data version has moved on, the filter and the cards. Cards are made in
 * batches: kartlariDoldur() is called for a fresh list and again by the scroll bar until the list
 * is used up. The batch, card and button lists belong to one drawn version and are cleared
 * together in izgarayiKur(). Windows and the archive question are coroutines that can outlive the
 * screen.
 */
#include "app/ekranlar/teklif/ek/madde_kutuphanesi_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/sorgu_alanlari.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/ekranlar/teklif/ek/sz_akis.h"
#include "app/ekranlar/teklif/ek/sz_cerceve.h"
#include "app/ekranlar/teklif/ek/sz_girdiler.h"
#include "app/ekranlar/teklif/ek/sz_metin.h"
#include "app/ekranlar/teklif/ek/sz_pencereler.h"
#include "app/ekranlar/teklif/ek/tkl_olusturmalar.h"
#include "app/ekranlar/teklif/teklif_hata.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/kit/dpx_bos.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_modul_baslik.h"
#include "app/kit/dpx_pill.h"
#include "app/kit/dpx_sarmali_etiket.h"
#include "app/kit/dpx_secici.h"
#include "app/kit/dpx_yazi.h"
#include "app/tarvix_shared/core/json_okuyucular.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvix {

namespace {

QString metin(const Json &m, const char *anahtar) {
    return azS(azAlan(m, anahtar));
}

// Anything but an array gives an empty list. A null entry becomes an empty string instead of being
// dropped, so count and order stay those of the answer.
QStringList kategorileri(const Json &veri) {
    QStringList l;
    const Json &k = azAlan(veri, "kategoriler");
    if (!k.is_array())
        return l;
    for (const Json &e : k)
        l << (e.is_null() ? QString() : azS(e));
    return l;
}

} // namespace

MaddeKutuphanesiEkrani::MaddeKutuphanesiEkrani(Kapsayici &oturum, QString arama, QString kategori,
                                               QWidget *ust)
    : QWidget(ust), oturum_(oturum), ilkArama_(std::move(arama)), kategori_(std::move(kategori)) {
    setObjectName(QStringLiteral("MaddeKutuphanesiEkrani"));
    // sorgu() runs inside the reader, so each read takes the search text and category as they
    // stand at that moment.
    akis_ = new SzAkis(this, oturum, [this]() {
        return akis_->veriGetir(QStringLiteral("/teklif-ek/sozlesme/kutuphane"), sorgu());
    });
    cerceve_ = new SzCerceve(
        akis_, [this] { return icerikKur(); }, this);
    auto *dizi = dpxDikeyDuzen(this);
    dizi->addWidget(cerceve_);
    connect(akis_, &SzAkis::degisti, this, [this] { ciz(); });
    QPointer<MaddeKutuphanesiEkrani> ben = this;
    connect(cerceve_->kaydirma()->verticalScrollBar(), &QScrollBar::valueChanged, this, [ben] {
        if (ben)
            ben->kartlariDoldur();
    });
    // Drawn once before the first read is asked for, with the change signal already connected, so
    // the answer finds a header and a frame in place.
    ciz();
    akis_->yenile();
}

QList<std::pair<QString, QString>> MaddeKutuphanesiEkrani::sorgu() const {
    QList<std::pair<QString, QString>> q;
    // Until icerikKur() has made the search box, the text given to the constructor is used.
    const QString a = (ara_ ? ara_->metin() : ilkArama_).trimmed();
    doluAlanlariEkle(q, {{"q", a}, {"kategori", kategori_}});
    return q;
}

void MaddeKutuphanesiEkrani::kategoriSec(const QString &kategori) {
    // Only the choice changes: the list is read again on "Filtrele" or Enter.
    kategori_ = kategori;
}

QWidget *MaddeKutuphanesiEkrani::icerikKur() {
    auto *w = new QWidget;
    auto *dizi = dpxDikeyDuzen(w, 12);
    dizi->addWidget(sz::uyari(QStringLiteral("Hazır metinler hukuki tavsiye değildir; başlangıç taslağıdır. "
                                             "Kullanmadan önce avukatınıza danışın."),
                              false, QStringLiteral("mk-uyari")));
    auto *filtre = new QHBoxLayout;
    filtre->setSpacing(8);
    QPointer<SzAkis> a = akis_;
    ara_ = new DpxGirdi({.metin = ilkArama_, .ipucu = QStringLiteral("Madde ara…"), .enter = [a] {
                             if (a)
                                 a->yenile();
                         }});
    ara_->setObjectName(QStringLiteral("mk-ara"));
    filtre->addWidget(ara_, 1);
    QPointer<MaddeKutuphanesiEkrani> ben = this;
    // Opens with one option; the categories come with the data, when filtreyiKur() sets the
    // options and the choice again.
    kategoriSecici_ = new DpxSecici<QString>(kategori_, {{QString(), QStringLiteral("Tüm kategoriler")}},
                                             [ben](const QString &k) {
                                                 if (ben)
                                                     ben->kategoriSec(k);
                                             });
    kategoriSecici_->setObjectName(QStringLiteral("mk-kategori"));
    filtre->addWidget(kategoriSecici_);
    auto *filtrele = new DpxDugme({.etiket = QStringLiteral("Filtrele"), .eylem = [a] {
                                       if (a)
                                           a->yenile();
                                   }});
    filtrele->setObjectName(QStringLiteral("mk-filtrele"));
    filtre->addWidget(filtrele);
    dizi->addLayout(filtre);
    bos_ = new DpxKart(new DpxBos(Ikon{0xf02d}, QStringLiteral("Sonuç yok.")));
    bos_->setObjectName(QStringLiteral("mk-bos"));
    bos_->hide();
    dizi->addWidget(bos_);
    izgaraYeri_ = new QWidget(w);
    izgaraYeri_->setObjectName(QStringLiteral("mk-izgara"));
    izgara_ = dpxDikeyDuzen(izgaraYeri_, 12);
    dizi->addWidget(izgaraYeri_);
    icerik_ = w;
    // Marks the new content as undrawn, so the next ciz() fills it even when the data version has
    // not changed since the last drawing.
    cizilenSurum_ = -1;
    return w;
}

void MaddeKutuphanesiEkrani::ciz() {
    basligiKur();
    // Comes before the check below, since icerik_ is set by icerikKur(), the frame's content
    // builder.
    cerceve_->guncelle();
    if (!icerik_ || !akis_->veri())
        return;
    // A change signal need not mean new data. If version 3 is drawn and only the busy flag moves,
    // 3 equals 3 and the cards stay; just the buttons below are switched.
    if (cizilenSurum_ != akis_->veriSurumu()) {
        cizilenSurum_ = akis_->veriSurumu();
        filtreyiKur();
        izgarayiKur();
    }
    if (mesgulGosterilen_ != akis_->mesgul()) {
        mesgulGosterilen_ = akis_->mesgul();
        for (const QPointer<QWidget> &d : std::as_const(dugmeler_))
            if (d)
                d->setEnabled(!mesgulGosterilen_);
    }
}

void MaddeKutuphanesiEkrani::basligiKur() {
    const bool yeniVar = akis_->izin("edit");
    // The edit right is the one thing the header varies with, so the trace is "y" or "-" and the
    // header is made again when that changes, not on each signal.
    const QString iz = yeniVar ? QStringLiteral("y") : QStringLiteral("-");
    if (cerceve_->baslik() && iz == baslikIzi_)
        return;
    baslikIzi_ = iz;
    SzSorular *s = &akis_->sorular();
    QList<QWidget *> eylemler;
    auto *geri = new DpxDugme({.etiket = QStringLiteral("Sözleşmeler"), .simge = Ikon{0xf56c}, .eylem = [s] {
                                   s->git(QStringLiteral("/teklif/sozlesmeler"));
                               }});
    geri->setObjectName(QStringLiteral("mk-sozlesmeler"));
    eylemler << geri;
    if (yeniVar) {
        QPointer<MaddeKutuphanesiEkrani> ben = this;
        auto *yeni = new DpxDugme(
            {.etiket = QStringLiteral("Yeni Madde"), .simge = Ikon{0x2b}, .birincil = true, .eylem = [ben] {
                 if (!ben)
                     return;
                 // A QCoro task starts at the call and runs on when its handle is dropped, so the
                 // click handler need not wait.
                 QCoro::Task<> is = ben->yeni();
                 Q_UNUSED(is);
             }});
        yeni->setObjectName(QStringLiteral("mk-yeni"));
        eylemler << yeni;
    }
    cerceve_->basligiAyarla(new DpxModulBaslik(
        {.simge = Ikon{0xf02d},
         .baslik = QStringLiteral("İçerik ve Madde Kütüphanesi"),
         .altBaslik =
             QStringLiteral("Sık kullandığınız şartlar ve sözleşme maddeleri. Belgeye eklendiğinde metin "
                            "kopyalanır; burada yapılan değişiklik eski belgeleri etkilemez."),
         .eylemler = eylemler}));
}

void MaddeKutuphanesiEkrani::filtreyiKur() {
    QList<DpxSecenek<QString>> s{{QString(), QStringLiteral("Tüm kategoriler")}};
    for (const QString &k : kategorileri(*akis_->veri()))
        s.append({k, k});
    kategoriSecici_->setOgeler(s);
    kategoriSecici_->setDeger(kategori_);
}

void MaddeKutuphanesiEkrani::izgarayiKur() {
    // The cards are children of their batch, so only the batches are taken down; the card and
    // button lists just drop their pointers.
    for (QWidget *p : std::as_const(partiler_)) {
        izgara_->removeWidget(p);
        szKaldir(p);
    }
    partiler_.clear();
    // kartlariDoldur() starts from the size of this list, so entries left over would skip that
    // many clauses.
    kartlar_.clear();
    dugmeler_.clear();
    // Taken before the cards are made: kartKur() gives its buttons the same state, so ciz() has
    // nothing to switch afterwards.
    mesgulGosterilen_ = akis_->mesgul();
    maddeler_ = std::make_shared<QList<Json>>(azL(azAlan(*akis_->veri(), "maddeler")));
    bos_->setVisible(maddeler_->isEmpty());
    izgaraYeri_->setVisible(!maddeler_->isEmpty());
    // Has to be set before kartlariDoldur(), because placing a batch divides by sutun_. It is 1 or
    // 2 here, not 0.
    sutun_ = cerceve_->icerikGenisligi() >= kIkiliGenislik ? 2 : 1;
    kartlariDoldur();
}

void MaddeKutuphanesiEkrani::kartlariDoldur() {
    if (!maddeler_ || kartlar_.size() >= maddeler_->size())
        return;
    // A batch more once the view has come within two screens of the end of the cards made; the
    // first three batches fill the first screens; a batch is small enough to make within a frame.
    QScrollBar *cubuk = cerceve_->kaydirma()->verticalScrollBar();
    const int ekran = cerceve_->kaydirma()->viewport()->height();
    const int parti = kartlar_.isEmpty() ? 3 * kParti : kParti;
    // With a maximum of 5000 and a view 800 px high the limit is 3400: at 3000 nothing happens, at
    // 3400 the next batch is made. The first fill skips the test, as no cards stand yet.
    if (!kartlar_.isEmpty() && cubuk->value() < cubuk->maximum() - 2 * ekran)
        return;
    const bool duzenlenir = akis_->izin("edit");
    // Fixed before the loop, as kartlar_ grows inside it. The last batch is cut to what is left:
    // if kParti were 10, 34 clauses would come as 30 and then 4.
    const int bitis = std::min<int>(int(maddeler_->size()), int(kartlar_.size()) + parti);
    // Each batch is a grid of its own, made before it joins the shown page: the page then shows
    // and lays out the batch once, not each card, and the cards made before stay as they are.
    auto *yer = new QWidget;
    auto *g = new QGridLayout(yer);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(12);
    for (int i = int(kartlar_.size()); i < bitis; ++i) {
        QWidget *k = kartKur(maddeler_->at(i), duzenlenir);
        kartlar_ << k;
        // Gives the card its parent and a first cell; partiyiYerlestir() then sets the real row
        // and column.
        g->addWidget(k);
    }
    partiler_ << yer;
    partiyiYerlestir(yer);
    izgara_->addWidget(yer);
    // Shown and laid out now, within the scroll that asked: the scroll's own frame then shows the
    // batch, where a batch shown later cost a second frame and a second pass over the page.
    if (izgaraYeri_->isVisible()) {
        yer->show();
        if (icerik_ && icerik_->layout())
            icerik_->layout()->activate();
    }
}

void MaddeKutuphanesiEkrani::partiyiYerlestir(QWidget *parti) {
    // The batches hold an even count of cards, so the rows run on from one to the next.
    auto *g = static_cast<QGridLayout *>(parti->layout());
    QList<QWidget *> kartlar;
    // takeAt() hands over the layout item but not the widget, so the item is deleted here and the
    // card lives on as a child of the batch. The grid is emptied before cards are put back, so old
    // and new cells do not mix.
    while (QLayoutItem *o = g->takeAt(0)) {
        kartlar << o->widget();
        delete o;
    }
    // Card 3, counted from 0, lands in row 1, column 1 with two columns, and in row 3, column 0
    // with one.
    for (int i = 0; i < kartlar.size(); ++i)
        g->addWidget(kartlar.at(i), i / sutun_, i % sutun_);
    // Both columns are set each time, because column 1 would otherwise keep its stretch from a
    // two-column layout and could go on claiming width.
    for (int s = 0; s < 2; ++s)
        g->setColumnStretch(s, s < sutun_ ? 1 : 0);
}

void MaddeKutuphanesiEkrani::yerlestir() {
    for (QWidget *p : std::as_const(partiler_))
        partiyiYerlestir(p);
}

void MaddeKutuphanesiEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    // A resize can arrive before the frame has made the content.
    if (!izgara_)
        return;
    const int sutun = cerceve_->icerikGenisligi() >= kIkiliGenislik ? 2 : 1;
    // Cards move only when the content width crosses kIkiliGenislik; other resizes leave the grids
    // alone.
    if (sutun != sutun_) {
        sutun_ = sutun;
        yerlestir();
    }
}

QWidget *MaddeKutuphanesiEkrani::kartKur(const Json &kayit, bool duzenlenir) {
    const qint64 id = azI(azAlan(kayit, "id"));
    auto *govde = new QWidget;
    auto *dizi = dpxDikeyDuzen(govde, 6, {14, 12, 14, 12});
    auto *ust = new QHBoxLayout;
    auto *baslik = new DpxSarmaliEtiket(metin(kayit, "baslik"), govde);
    baslik->setFont(dpxYazi(13, QFont::Bold));
    ust->addWidget(baslik, 1);
    if (duzenlenir) {
        QPointer<MaddeKutuphanesiEkrani> ben = this;
        // The lambda holds its own copy of the record, so the window opens with what this card
        // showed even if maddeler_ has been replaced.
        TklSimgeDugme *d = sz::ikonDugme(Ikon{0xf044}, QStringLiteral("Düzenle"), [ben, kayit] {
            if (!ben)
                return;
            QCoro::Task<> is = ben->duzenle(kayit);
            Q_UNUSED(is);
        });
        d->setObjectName(QStringLiteral("mk-duzenle-%1").arg(id));
        TklSimgeDugme *a = sz::ikonDugme(
            Ikon{0xf187}, QStringLiteral("Arşivle"),
            [ben, kayit] {
                if (!ben)
                    return;
                QCoro::Task<> is = ben->arsivle(kayit);
                Q_UNUSED(is);
            },
            Tema::Palet::kirmizi600);
        a->setObjectName(QStringLiteral("mk-arsiv-%1").arg(id));
        // A card made while the flow is busy has to start disabled, as ciz() switches buttons only
        // when the busy flag changes.
        d->setEnabled(!akis_->mesgul());
        a->setEnabled(!akis_->mesgul());
        dugmeler_ << d << a;
        ust->addWidget(d);
        ust->addWidget(a);
    }
    dizi->addLayout(ust);
    auto *pilller = new QHBoxLayout;
    pilller->setSpacing(6);
    const auto [gArka, gYazi] = DpxPill::pillRenkleri(QString());
    pilller->addWidget(new DpxPill(metin(kayit, "kategori"), gArka, gYazi));
    // Holds only for a JSON true: a 1 or the text "true" does not compare equal, so no pill
    // appears.
    if (azAlan(kayit, "zorunlu") == Json(true)) {
        auto *p = new DpxPill(QStringLiteral("zorunlu"), QColor::fromRgba(Tema::Palet::amber100),
                              QColor::fromRgba(Tema::Palet::amber700));
        p->setObjectName(QStringLiteral("mk-zorunlu-%1").arg(id));
        pilller->addWidget(p);
    }
    if (azAlan(kayit, "varsayilan_ekli") == Json(true)) {
        const auto [yArka, yYazi] = DpxPill::pillRenkleri(QStringLiteral("giris"));
        auto *p = new DpxPill(QStringLiteral("yeni sözleşmeye otomatik eklenir"), yArka, yYazi);
        p->setObjectName(QStringLiteral("mk-otomatik-%1").arg(id));
        pilller->addWidget(p);
    }
    pilller->addStretch(1);
    dizi->addLayout(pilller);
    // Server text: plain, never rich text. Colours by palette, not style sheets: a batch of cards
    // made while scrolling must fit in a frame, and each style sheet is parsed and polished anew.
    auto *icerik = new DpxSarmaliEtiket(sz::duzMetin(metin(kayit, "icerik")));
    icerik->setObjectName(QStringLiteral("mk-metin-%1").arg(id));
    // Set before the height is measured below, since heightForWidth() depends on the font.
    icerik->setFont(dpxYazi(11.5));
    dpxYaziRengi(icerik, Tema::Palet::gri600);
    icerik->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // As tall as a short text, at most 120 px; only a longer one sits in a box of its own that
    // scrolls (a scroll area with its bars is the dearest part of a card, and most texts fit).
    const int boy = icerik->heightForWidth(440) + 4;
    // The measure is taken at a fixed 440 px, not at the card's real width. A text of 116 px plus
    // 4 makes 120 and stays plain; 117 makes 121 and gets the box.
    if (boy <= 120) {
        // As tall as its text, as the box was: a taller neighbour in the row does not stretch it.
        QSizePolicy kural = icerik->sizePolicy(); // keeps its height-for-width
        kural.setVerticalPolicy(QSizePolicy::Fixed);
        icerik->setSizePolicy(kural);
        dizi->addWidget(icerik);
    } else {
        auto *kutu = dpxKaydirmaAlani(govde);
        kutu->viewport()->setAutoFillBackground(false);
        // The scroll area takes ownership of the label, which was made without a parent.
        kutu->setWidget(icerik);
        kutu->setFixedHeight(120);
        dizi->addWidget(kutu);
    }
    const QString risk = metin(kayit, "risk_notu");
    if (!risk.isEmpty()) {
        auto *r = new DpxSarmaliEtiket(risk, govde);
        r->setObjectName(QStringLiteral("mk-risk-%1").arg(id));
        dpxYaziRengi(r, Tema::Palet::amber700);
        dizi->addWidget(r);
    }
    QLabel *kullanim = dpxDuzEtiket(QStringLiteral("%1 belgede kullanıldı · v%2")
                                        .arg(azI(azAlan(kayit, "kullanim_sayisi")))
                                        .arg(azI(azAlan(kayit, "version_no"))),
                                    govde);
    dpxYaziRengi(kullanim, Tema::Palet::gri500);
    dizi->addWidget(kullanim);
    auto *kart = new DpxKart(govde);
    kart->setObjectName(QStringLiteral("mk-kart-%1").arg(id));
    return kart;
}

QCoro::Task<> MaddeKutuphanesiEkrani::pencere(std::optional<Json> kayit) {
    // The category list below comes from the data, so without data there is no window; a busy flow
    // opens none either.
    if (!akis_->veri() || akis_->mesgul())
        co_return;
    SzSorular *s = &akis_->sorular();
    QPointer<QWidget> ben = this;
    const QStringList kategoriler = kategorileri(*akis_->veri());
    // A new clause writes on its creating flow itself: read back before a second send, the window
    // held under the band while its outcome is open. An edit goes through the opener's save.
    const TanimOlusturma olusturma = kayit ? TanimOlusturma{} : kutuphaneOlusturmasi(oturum_);
    SzAkis::Pencere p = [ben, s, kayit, kategoriler,
                         olusturma](SzAkis::Kayit kaydet) -> QCoro::Task<std::optional<QString>> {
        return kutuphanePenceresiAc(
            ben, s, kayit, kategoriler,
            [kaydet](Json govde) {
                return kaydet(QStringLiteral("/teklif-ek/sozlesme/kutuphane/kaydet"), std::move(govde));
            },
            olusturma);
    };
    // After the await this screen may be gone, so it is reached through ekran; olusturma is a
    // local of the coroutine and can still be read.
    QPointer<MaddeKutuphanesiEkrani> ekran = this;
    co_await akis_->pencereAc(std::move(p));
    // Closed while its outcome is open: the library shows whether it was saved.
    if (ekran && olusturma.akis && olusturma.akis->asama() == YazmaAsamasi::belirsiz)
        co_await ekran->akis_->tazeOku();
}

QCoro::Task<> MaddeKutuphanesiEkrani::yeni() {
    co_await pencere(std::nullopt);
}

// kayit is taken by value, because the coroutine goes on after the click handler has returned.
QCoro::Task<> MaddeKutuphanesiEkrani::duzenle(Json kayit) {
    co_await pencere(std::move(kayit));
}

QCoro::Task<> MaddeKutuphanesiEkrani::arsivle(Json kayit) {
    if (akis_->mesgul())
        co_return;
    QPointer<MaddeKutuphanesiEkrani> ben = this;
    // A copy of the callable, kept in the coroutine frame, so it is still there if the screen
    // closes while the question is open.
    auto onay = akis_->sorular().onay;
    const QString metin_ = u'"' + metin(kayit, "baslik") +
                           QStringLiteral("\" kütüphaneden kalkar. Bu metni kullanan belgeler etkilenmez.");
    const QStringList bos;
    const bool tamam = co_await onay(this, QStringLiteral("Madde arşivlensin mi?"), QStringLiteral("Arşivle"),
                                     metin_, bos, true);
    // Without the screen akis_ must not be touched, so ben is tested first; a refusal ends here
    // too, before anything is sent.
    if (!ben || !tamam)
        co_return;
    const qint64 id = azI(azAlan(kayit, "id"));
    // The double braces make an object, {"id": 7} for id 7, not an array.
    const Json g{{"id", id}};
    co_await akis_->sil(QStringLiteral("/teklif-ek/sozlesme/kutuphane/sil"), g, QString::number(id));
}

} // namespace tarvix
