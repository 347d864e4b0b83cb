/*
 * Shows the two lists of classifications as cards side by side or stacked, and lets a permitted
 * user add, rename and delete entries. The page watches the shared source; each new state reaches
 * durumDegisti(), which makes the cards once and afterwards only hands them new lists. A card
 * writes through the same source and then asks it to read again, so changed entries come back by
 * way of the page and are not patched in locally. Within a card the handlers change the state
 * fields and ciz() redraws from them. Coroutines hold a QPointer to the card and test it after
 * waiting, before touching a member.
 */
#include "app/ekranlar/ayarlar/ekran/tanimlar_ekrani.h"

#include "app/core/tema.h"
#include "app/ekranlar/ayarlar/ekran/ayarlar_ortak.h"
#include "app/ekranlar/secili_rota.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kart.h"
#include "app/kit/dpx_kart_basligi.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTimer>

namespace tarvix {

namespace {

constexpr int kYanYana = 900;

// The confirmation used unless another is set in onay_. The strings and options are taken by
// value, so they live in the coroutine's frame while the question is open.
QCoro::Task<bool> kitOnayi(QWidget *baglam, QString baslik, QString dugme, DpxOnayAyari ayar) {
    const bool tamam = co_await dpxOnay(baglam, std::move(baslik), std::move(dugme), std::move(ayar));
    co_return tamam;
}

// Turns Escape in one field into a call of esc_ and swallows the key press. The filter's parent is
// also the timer's context: if that field is destroyed before the timer fires, the call is
// dropped.
class EscBekcisi : public QObject {
public:
    EscBekcisi(std::function<void()> esc, QObject *ust) : QObject(ust), esc_(std::move(esc)) {}
    bool eventFilter(QObject *, QEvent *olay) override {
        if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(olay)->key() == Qt::Key_Escape) {
            // Later: the field goes with the rows drawn again.
            QTimer::singleShot(0, parent(), esc_);
            return true;
        }
        return false;
    }

private:
    std::function<void()> esc_;
};

// Sets the entry's name apart in the delete questions: VIP becomes «VIP».
QString tirnakli(const QString &baslik) {
    return QStringLiteral("«") + baslik + QStringLiteral("»");
}

} // namespace

// The final ciz() uses the header, the add button, the error line and the row layout, so all of
// them have to exist before it runs.
SiniflandirmaKarti::SiniflandirmaKarti(CariSiniflandirmaKaynagi *kaynak, int tip,
                                       QList<CariSiniflandirma> liste, bool duzenleyebilir, TanimOnayi onay,
                                       QWidget *ust)
    : QWidget(ust), kaynak_(kaynak), tip_(tip), liste_(std::move(liste)), duzenleyebilir_(duzenleyebilir),
      onay_(std::move(onay)) {
    setObjectName(QStringLiteral("tanim-kart-%1").arg(tip));
    auto *d = dpxDikeyDuzen(this);
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 8, {16, 10, 16, 16});
    auto *serit = new QWidget(govde);
    auto *sd = dpxYatayDuzen(serit);
    yeni_ = new DpxGirdi({.ipucu = QStringLiteral("Yeni sınıflandırma (örn. Toptan, VIP)"),
                          .degisti = [this](const QString &m) { yeniMetin_ = m; },
                          .enter =
                              [this] {
                                  ekle();
                              }},
                         serit);
    yeni_->setObjectName(QStringLiteral("tanim-yeni-%1").arg(tip));
    sd->addWidget(yeni_, 1);
    ekleDugmesi_ = new DpxDugme({.etiket = QStringLiteral("Ekle"),
                                 .birincil = true,
                                 .eylem =
                                     [this] {
                                         ekle();
                                     }},
                                serit);
    ekleDugmesi_->setObjectName(QStringLiteral("tanim-ekle-%1").arg(tip));
    sd->addWidget(ekleDugmesi_);
    // Without edit permission the strip is hidden, not left out: ciz() and ekle() use its widgets
    // without a null check.
    serit->setVisible(duzenleyebilir_);
    g->addWidget(serit);
    hataSatiri_ = new QLabel(govde);
    hataSatiri_->setTextFormat(Qt::PlainText);
    hataSatiri_->setWordWrap(true);
    QPalette p = hataSatiri_->palette();
    p.setColor(QPalette::WindowText, Tema::Palet::kirmizi600);
    hataSatiri_->setPalette(p);
    g->addWidget(hataSatiri_);
    auto *satirlar = new QWidget(govde);
    satirlar_ = dpxDikeyDuzen(satirlar, 2);
    g->addWidget(satirlar);
    baslik_ = new DpxKartBasligi(Ikon{0xf02c}, DpxRenk(tip == 1 ? DpxRenk::mavi : DpxRenk::mor).koyu(),
                                 QStringLiteral("Sınıflandırma %1").arg(tip),
                                 QStringLiteral("%1 kayıt").arg(liste_.size()));
    d->addWidget(new DpxKart(baslik_, govde));
    ciz();
}

// Only the list is replaced. A rename in progress, its typed text, the busy mark and the error
// survive, so a reload arriving meanwhile does not discard what the user is typing.
void SiniflandirmaKarti::listeAyarla(QList<CariSiniflandirma> liste) {
    liste_ = std::move(liste);
    ciz();
}

// Returns a copy, which the coroutines keep across their waits although liste_ may be replaced
// meanwhile. An id no longer in the list gives none, and the callers then do nothing.
std::optional<CariSiniflandirma> SiniflandirmaKarti::bul(qint64 id) const {
    for (const CariSiniflandirma &s : liste_)
        if (s.id == id)
            return s;
    return std::nullopt;
}

// Draws the card's whole state anew; call it after changing hata_, ekleniyor_, mesgul_,
// duzenlenen_ or liste_, as nothing else brings them to the screen.
void SiniflandirmaKarti::ciz() {
    // The header band's subtitle counts the entries.
    const QString alt = QStringLiteral("%1 kayıt").arg(liste_.size());
    for (QLabel *l : baslik_->findChildren<QLabel *>())
        if (l->text() == baslik_->altBaslik() && l->text() != alt) {
            l->setText(alt);
            break;
        }
    hataSatiri_->setVisible(hata_.has_value());
    hataSatiri_->setText(hata_.value_or(QString()));
    ekleDugmesi_->setEtiket(ekleniyor_ ? QStringLiteral("Ekleniyor") : QStringLiteral("Ekle"));
    ekleDugmesi_->setEnabled(!ekleniyor_);
    // takeAt() hands over the layout item but does not delete the widget, so each is released
    // separately. The widget goes with deleteLater() because ciz() can be running from a click on
    // a button in that very row.
    while (QLayoutItem *o = satirlar_->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    if (liste_.isEmpty()) {
        auto *bos = new QLabel(QStringLiteral("Henüz sınıflandırma yok."));
        QPalette p = bos->palette();
        p.setColor(QPalette::WindowText, Tema::Palet::gri500);
        bos->setPalette(p);
        satirlar_->addWidget(bos);
        return;
    }
    for (const CariSiniflandirma &s : liste_)
        satirlar_->addWidget(satir(s));
}

// Builds one row from the state: a field if it is being renamed, otherwise the name, then a
// spinner or the buttons. Both marks can name the same entry: while a rename is saved, the row
// shows the field and the spinner but no buttons. In duzenlenen_ and mesgul_ the value 0 stands
// for no entry.
QWidget *SiniflandirmaKarti::satir(const CariSiniflandirma &s) {
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("tanim-satir-%1").arg(s.id));
    auto *d = dpxYatayDuzen(w, 8, {0, 4, 0, 4});
    if (duzenlenen_ == s.id) {
        // The field starts from duzenMetni_ and writes each change back to it, so a redraw in the
        // middle of typing brings the same text up again.
        auto *g = new DpxGirdi({.metin = duzenMetni_,
                                .degisti = [this](const QString &m) { duzenMetni_ = m; },
                                .enter = [this] { adlandir(); },
                                .otomatikOdak = true},
                               w);
        g->setObjectName(QStringLiteral("tanim-duzen-%1").arg(s.id));
        // Escape leaves renaming as the key goes down, before the page's own Esc sees it.
        g->alan()->installEventFilter(new EscBekcisi([this] { adlandirmayiBirak(); }, g));
        d->addWidget(g, 1);
    } else {
        auto *l = new QLabel(s.baslik, w);
        l->setTextFormat(Qt::PlainText);
        d->addWidget(l);
        if (s.genel) {
            QWidget *pil = ayPill(QStringLiteral("Genel"), DpxRenk::gri, w);
            pil->setToolTip(QStringLiteral("Sistem geneli sınıflandırmalar değiştirilemez."));
            d->addWidget(pil);
        }
        d->addStretch(1);
    }
    if (mesgul_ == s.id) {
        d->addWidget(new DpxDonenSimge(12, Tema::Palet::gri500, w));
        return w;
    }
    // Buttons need all three: the user's permission, an entry marked as editable, and one that is
    // not system-wide. A system-wide entry gets none even if it is marked editable.
    if (!duzenleyebilir_ || !s.duzenlenebilir || s.genel)
        return w;
    // The handlers take the id by value: s refers into liste_, which may have been replaced by the
    // time a button is clicked.
    const qint64 id = s.id;
    // The object names are the same in every row, so a button has to be looked up from its row
    // widget, whose name carries the id.
    const auto dugme = [w](Ikon simge, const QString &ipucu, std::function<void()> eylem, const char *ad) {
        auto *b =
            new DpxDugme({.simge = simge, .eylem = std::move(eylem), .ipucu = ipucu, .ic = {8, 6, 8, 6}}, w);
        b->setObjectName(QString::fromLatin1(ad));
        return b;
    };
    if (duzenlenen_ == id) {
        d->addWidget(dugme(
            Ikon{0xf00c}, QStringLiteral("Kaydet"), [this] { adlandir(); }, "kaydet"));
        d->addWidget(dugme(
            Ikon{0xf00d}, QStringLiteral("Vazgeç"), [this] { adlandirmayiBirak(); }, "vazgec"));
    } else {
        d->addWidget(dugme(
            Ikon{0xf304}, QStringLiteral("Yeniden adlandır"), [this, id] { adlandirmayaBasla(id); },
            "adlandir"));
        // The local pointer hides the method of the same name, hence this->sil in the handler.
        DpxDugme *sil = dugme(
            Ikon{0xf1f8}, QStringLiteral("Sil"), [this, id] { this->sil(id); }, "sil");
        sil->setTehlike(true);
        d->addWidget(sil);
    }
    return w;
}

// Runs after a write that succeeded or may have. Either function can be unset and is then skipped.
// The fresh list does not return here; it arrives through the page and listeAyarla().
void SiniflandirmaKarti::yazildi() {
    const auto &i = kaynak_->islevler();
    if (i.yenile)
        i.yenile();
    if (i.secenekleriYenile)
        i.secenekleriYenile();
}

// Adds the typed name. ekleniyor_ is separate from mesgul_, so an add does not block a rename or
// delete in a row, nor the other way round; it only keeps a second add from starting.
QCoro::Task<> SiniflandirmaKarti::ekle() {
    if (ekleniyor_ || !duzenleyebilir_)
        co_return;
    // Blanks at the ends are dropped: "  VIP " is sent as "VIP", and a name of blanks alone counts
    // as empty and sends nothing.
    const QString baslik = yeni_->metin().trimmed();
    if (baslik.isEmpty()) {
        hata_ = QStringLiteral("Sınıflandırma adı yazın.");
        ciz();
        co_return;
    }
    QPointer<SiniflandirmaKarti> ben(this);
    ekleniyor_ = true;
    hata_.reset();
    ciz();
    std::exception_ptr hata;
    try {
        // Fetched inside the try, so an exception from here ends in the same error path as a
        // failed request.
        const QString kimlik = ekleKimligi_.al(baslik);
        QCoro::Task<CariSiniflandirma> gorev = kaynak_->ekle(tip_, baslik, kimlik);
        co_await std::move(gorev);
    } catch (...) {
        hata = std::current_exception();
    }
    // The card can be destroyed during the request; from here on members are touched only if it
    // still exists.
    if (!ben)
        co_return;
    ekleniyor_ = false;
    // Told of every outcome, success included; hata is null then.
    ekleKimligi_.sonuc(hata);
    // After a failure the typed name stays in the field for another try; only success empties it.
    if (hata) {
        hata_ = kaynak_->hataMetni(hata);
        // An open outcome: the list read back shows whether the entry was made.
        if (modulBelirsiz(hata))
            yazildi();
    } else {
        yeni_->setMetin(QString());
        yazildi();
        dpxBildirim(this, QStringLiteral("Sınıflandırma eklendi"), {.alt = baslik});
    }
    ciz();
}

// One entry is renamed at a time: starting on a second row replaces duzenlenen_ and duzenMetni_,
// which drops unsaved text from the first. While a row is busy the call does nothing.
void SiniflandirmaKarti::adlandirmayaBasla(qint64 id) {
    const std::optional<CariSiniflandirma> s = bul(id);
    if (!s || mesgul_)
        return;
    duzenlenen_ = id;
    duzenMetni_ = s->baslik;
    hata_.reset();
    ciz();
}

void SiniflandirmaKarti::adlandirmayiBirak() {
    duzenlenen_ = 0;
    ciz();
}

// Saves the text in duzenMetni_ for the entry in duzenlenen_. If the entry has left the list
// meanwhile, bul() finds none and nothing is sent.
QCoro::Task<> SiniflandirmaKarti::adlandir() {
    const std::optional<CariSiniflandirma> s = bul(duzenlenen_);
    if (!s || mesgul_)
        co_return;
    const QString baslik = duzenMetni_.trimmed();
    // An empty or unchanged name just ends the renaming without a request. "VIP" typed as " VIP "
    // counts as unchanged; "Vip" differs and is sent, as the comparison is case-sensitive.
    if (baslik.isEmpty() || baslik == s->baslik) {
        adlandirmayiBirak();
        co_return;
    }
    QPointer<SiniflandirmaKarti> ben(this);
    mesgul_ = s->id;
    hata_.reset();
    ciz();
    std::exception_ptr hata;
    try {
        QCoro::Task<CariSiniflandirma> gorev = kaynak_->adlandir(s->id, tip_, baslik);
        co_await std::move(gorev);
    } catch (...) {
        hata = std::current_exception();
    }
    if (!ben)
        co_return;
    // Done before yazimBitti(), which redraws: success closes the field, while a failure leaves it
    // open with the typed text under the error.
    if (!hata)
        duzenlenen_ = 0;
    yazimBitti(hata, QStringLiteral("Sınıflandırma güncellendi"), baslik);
}

// Deletes in up to two rounds. The first request does not force; if the reply says a confirmation
// is needed, a second question names the number of users and only a yes sends the forced request.
// For an entry used by 3 accounts the second question says 3, and if the forced reply reports 3
// removed, the notice says so.
QCoro::Task<> SiniflandirmaKarti::sil(qint64 id) {
    const std::optional<CariSiniflandirma> s = bul(id);
    if (!s || mesgul_)
        co_return;
    QPointer<SiniflandirmaKarti> ben(this);
    QCoro::Task<bool> soru = onay_(this, QStringLiteral("Sınıflandırma silinsin mi?"), QStringLiteral("Sil"),
                                   DpxOnayAyari{.metin = tirnakli(s->baslik), .tehlike = true});
    const bool tamam = co_await std::move(soru);
    // The row is marked busy only after a yes, so closing the first question leaves no state to
    // undo.
    if (!ben || !tamam)
        co_return;
    mesgul_ = id;
    hata_.reset();
    ciz();
    std::exception_ptr hata;
    CariSiniflandirmaSilme sonuc;
    try {
        // false asks for a deletion that may come back with onayGerekli set instead of being
        // carried out.
        QCoro::Task<CariSiniflandirmaSilme> gorev = kaynak_->sil(id, false);
        sonuc = co_await std::move(gorev);
        if (sonuc.onayGerekli) {
            if (!ben)
                co_return;
            // The request is over while the second question is open, so the spinner goes. This
            // also lets a no return at once, with nothing left marked busy and no reload.
            mesgul_ = 0;
            ciz();
            DpxOnayAyari ikinci{
                .metin = tirnakli(s->baslik) + QStringLiteral(" %1 caride seçili.").arg(sonuc.kullanan),
                .maddeler = {QStringLiteral("Silinirse bu carilerin sınıflandırması boşaltılır."),
                             QStringLiteral("Bu işlem geri alınamaz.")},
                .tehlike = true};
            QCoro::Task<bool> yine = onay_(this, QStringLiteral("Bu sınıflandırma kullanılıyor"),
                                           QStringLiteral("Yine de sil"), ikinci);
            const bool evet = co_await std::move(yine);
            if (!ben)
                co_return;
            if (!evet)
                co_return;
            // Busy again for the forced request; the redraw takes the row's buttons away until it
            // ends.
            mesgul_ = id;
            ciz();
            QCoro::Task<CariSiniflandirmaSilme> onayli = kaynak_->sil(id, true);
            sonuc = co_await std::move(onayli);
        }
    } catch (...) {
        hata = std::current_exception();
    }
    // Reached by success and by failure alike, so the card's existence is tested once more before
    // yazimBitti() uses it.
    if (!ben)
        co_return;
    // The second line of the notice depends on the last reply: with kaldirilan at 3 it tells of 3
    // accounts, with 0 it shows the entry's name. On an error neither text is used.
    yazimBitti(hata, QStringLiteral("Sınıflandırma silindi"),
               sonuc.kaldirilan >= 1 ? QStringLiteral("%1 cariden kaldırıldı").arg(sonuc.kaldirilan)
                                     : s->baslik);
}

// Common end of renaming and deleting. The caller must have made sure that the card still exists.
// The busy mark is cleared on both paths, otherwise the row would keep its spinner and further
// renames and deletes would be refused.
void SiniflandirmaKarti::yazimBitti(const std::exception_ptr &hata, const QString &basari,
                                    const QString &alt) {
    mesgul_ = 0;
    if (hata) {
        hata_ = kaynak_->hataMetni(hata);
    } else {
        yazildi();
        dpxBildirim(this, basari, {.alt = alt});
    }
    ciz();
}

// Builds the frame in every case, then decides what fills it: a notice if the source is absent, a
// notice if viewing is not permitted, and otherwise the watched lists. In the first two cases no
// watch is started and no cards are made.
TanimlarEkrani::TanimlarEkrani(Kapsayici &oturum, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kaynak_(&cariSiniflandirmaKaynagi(oturum)), onay_(kitOnayi) {
    setObjectName(QStringLiteral("TanimlarEkrani"));
    auto *kok = dpxDikeyDuzen(this);
    // Read once here; the cards later receive duzenleyebilir_ as it was when the page was opened.
    const CariSiniflandirmaKaynagi::Yetki yetki = kaynak_->yetki();
    duzenleyebilir_ = yetki.duzenle;
    QList<QWidget *> eylemler;
    if (yetki.goruntule && kaynak_->var()) {
        auto *yenile =
            new DpxDugme({.etiket = QStringLiteral("Yenile"), .simge = Ikon{0xf2f9}, .eylem = [this] {
                              if (kaynak_->islevler().yenile)
                                  kaynak_->islevler().yenile();
                          }});
        yenile->setObjectName(QStringLiteral("tanim-yenile"));
        eylemler.append(yenile);
    }
    iskelet_ = new AyarlarIskelet(
        oturum,
        {.simge = Ikon{0xf02c},
         .baslik = QStringLiteral("Tanımlar"),
         .altBaslik = QStringLiteral("Müşteri ve tedarikçi sınıflandırmaları — cari kartlarında ve "
                                     "listelerde süzgeç olarak kullanılır."),
         .seciliSekme = QStringLiteral("tanimlar"),
         .sekmeler = ayarlarSekmeleri(),
         .eylemler = eylemler},
        this);
    kok->addWidget(iskelet_);
    auto *govde = new QWidget;
    auto *g = dpxDikeyDuzen(govde, 12);
    auto *git = new DpxDugme({.etiket = QStringLiteral("Firma Bilgileri"), .eylem = [this] {
                                  ekranaGit(oturum_, QStringLiteral("/ayarlar/firma-bilgileri"));
                              }});
    g->addWidget(
        new AySerit(QStringLiteral("Firma bilgileri (unvan, vergi, adres, logo) ayrı bölümde düzenlenir."),
                    Ikon{0xf05a}, false, git));
    kartlar_ = new QWidget(govde);
    kartDizisi_ = new QBoxLayout(QBoxLayout::LeftToRight, kartlar_);
    kartDizisi_->setContentsMargins(0, 0, 0, 0);
    kartDizisi_->setSpacing(14);
    g->addWidget(kartlar_);
    iskelet_->govdeAyarla(govde);
    // Tested before the permission, so an absent source is reported as such even to a user who
    // could not view the lists.
    if (!kaynak_->var()) {
        kartDizisi_->addWidget(new DpxDurumKarti(
            {.simge = Ikon{0xf071}, .metin = CariSiniflandirmaKaynagi::kYok, .ton = Tema::Palet::gri500}));
        return;
    }
    if (!yetki.goruntule) {
        kartDizisi_->addWidget(
            ayYetkisizKart(QStringLiteral("Sınıflandırmaları görmek için rolünüze \"Müşteriler › "
                                          "Görüntüle\" izni verilmelidir; firma yöneticinize "
                                          "başvurun.")));
        return;
    }
    // The callback holds a QPointer instead of the bare page, so a state delivered after the page
    // is gone is ignored.
    QPointer<TanimlarEkrani> ben(this);
    izleme_ = kaynak_->islevler().izle([ben](const CariSiniflandirmaKaynagi::Durum &d) {
        if (ben)
            ben->durumDegisti(d);
    });
}

TanimlarEkrani::~TanimlarEkrani() = default;

// Any tip other than 1 gives the second card. Both are null until the first lists have arrived.
SiniflandirmaKarti *TanimlarEkrani::kart(int tip) const {
    return tip == 1 ? kart1_ : kart2_;
}

// Follows the source's state. As long as tip1 is absent and no cards exist, a state card stands in
// their place and is remade on each change. The first lists replace it with the two cards; later
// ones go into those same cards. tip2 is read only when tip1 is there.
void TanimlarEkrani::durumDegisti(const CariSiniflandirmaKaynagi::Durum &d) {
    if (!d.tip1) {
        if (kart1_)
            return; // a failed reload leaves the cards as they were
        delete durumKarti_;
        // While loading, no error is passed on, even if the state still carries one. The card's
        // action asks the source to read again.
        durumKarti_ = ayDurumKarti(d.yukleniyor ? nullptr : d.hata, [this] {
            if (kaynak_->islevler().yenile)
                kaynak_->islevler().yenile();
        });
        kartDizisi_->addWidget(durumKarti_);
        durumKarti_->show();
        return;
    }
    if (!kart1_) {
        delete durumKarti_;
        // The cards are made with the session's confirmation at the time of asking.
        const TanimOnayi onay = [this](QWidget *b, QString baslik, QString dugme, DpxOnayAyari ayar) {
            return onay_(b, std::move(baslik), std::move(dugme), std::move(ayar));
        };
        kart1_ = new SiniflandirmaKarti(kaynak_, 1, *d.tip1, duzenleyebilir_, onay);
        kart2_ = new SiniflandirmaKarti(kaynak_, 2, d.tip2, duzenleyebilir_, onay);
        kartDizisi_->addWidget(kart1_, 1, Qt::AlignTop);
        kartDizisi_->addWidget(kart2_, 1, Qt::AlignTop);
        kart1_->show();
        kart2_->show();
        return;
    }
    // Updating in place keeps each card's own state, such as an open rename; making new cards
    // would lose it.
    kart1_->listeAyarla(*d.tip1);
    kart2_->listeAyarla(d.tip2);
}

// Chooses the direction from the new width less 36: at 936 that leaves 900 and the cards stand
// side by side, at 935 it leaves 899 and they are stacked.
void TanimlarEkrani::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    kartDizisi_->setDirection(olay->size().width() - 36 >= kYanYana ? QBoxLayout::LeftToRight
                                                                    : QBoxLayout::TopToBottom);
}

} // namespace tarvix
