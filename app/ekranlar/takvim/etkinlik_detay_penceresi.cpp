/*
 * Shows one event in a dialog from which it can be deleted or taken into the form.
 * etkinlikDetayPenceresi builds the body and its window and waits for the close, while the body
 * loads the event in a detached coroutine and draws the detail or an error card. When settings or
 * rights change, the body redraws from the event it kept, without a new request. The edit button
 * closes the dialog with a result, and that result makes the waiting function open the form.
 * Coroutines hold widgets through QPointer, since the dialog can go away during a wait.
 */
#include "app/ekranlar/takvim/etkinlik_detay_penceresi.h"

#include "app/ekranlar/ortak/metin_tablosu.h"
#include "app/ekranlar/takvim/etkinlik_formu_penceresi.h"
#include "app/ekranlar/takvim/ortak/tk_bicim.h"
#include "app/ekranlar/takvim/ortak/tk_dagitim.h"
#include "app/ekranlar/takvim/ortak/tk_yardimcilar.h"
#include "app/ekranlar/takvim/takvim_baslik.h"
#include "app/ekranlar/takvim/takvim_istemci.h"
#include "app/ekranlar/takvim/tk_ayarlar.h"
#include "app/ekranlar/takvim/tk_hata.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/ekranlar/ortak/istek_kimligi.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_diyalog.h"
#include "app/kit/dpx_donen_simge.h"
#include "app/kit/dpx_durum_karti.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_hata.h"
#include "app/kit/dpx_onay.h"
#include "app/kit/dpx_pencere.h"
#include "app/kit/dpx_pill.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvix {

namespace {

QString gorunurlukEtiketi(const QString &kod) {
    return tablodakiMetin(kod,
                          {{u"company", u"Tüm şirket kullanıcıları"},
                           {u"private", u"Sadece ben"},
                           {u"participants", u"Yalnızca davetliler"}},
                          kod);
}

QString tekrarEtiketi(const QString &kod) {
    return tablodakiMetin(kod,
                          {{u"none", u"Tekrarlama yok"},
                           {u"daily", u"Her gün"},
                           {u"weekly", u"Her hafta"},
                           {u"monthly", u"Her ay"},
                           {u"yearly", u"Her yıl"}},
                          kod);
}

QString kanalAdi(const QString &k) {
    return tablodakiMetin(k, {{u"email", u"E-posta"}, {u"panel", u"Panel"}}, k.toUpper());
}

// Event texts are typed by users, so the format is forced to plain: with QLabel's default a title
// such as "<b>x</b>" would be rendered as markup instead of shown as written.
QLabel *duzMetin(const QString &s, QWidget *ust) {
    auto *l = new QLabel(s, ust);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

} // namespace

// Date, time, visibility and reminders get a row for every event, so the list has at least four
// entries; the others depend on a value that is not blank after trimming.
QList<std::pair<QString, QString>> tkDetaySatirlari(const TkEtkinlik &e) {
    QList<std::pair<QString, QString>> s;
    // The captions are UTF-8 literals with Turkish letters, hence fromUtf8 rather than a Latin-1
    // conversion.
    const auto ekle = [&](const char *baslik, const QString &deger) {
        s << std::pair(QString::fromUtf8(baslik), deger);
    };
    ekle("Tarih", tkEtkinlikTarihMetni(e));
    ekle("Saat", tkEtkinlikSaatMetni(e));
    if (!e.konum().trimmed().isEmpty())
        ekle("Konum", e.konum().trimmed());
    if (!e.aciklama().trimmed().isEmpty())
        ekle("Açıklama", e.aciklama().trimmed());
    ekle("Görünürlük", gorunurlukEtiketi(e.gorunurluk()));
    // The end is appended only when it yields a day; a weekly event without one reads just "Her
    // hafta".
    if (e.tekrar() != u"none") {
        QString t = tekrarEtiketi(e.tekrar());
        const QString bitis = tkGunMetni(e.tekrarBitis());
        if (!bitis.isEmpty())
            t += QStringLiteral(" · ") + tkTarih(bitis) + QStringLiteral(" tarihine kadar");
        ekle("Tekrar", t);
    }
    const QStringList h = tkDetayHatirlatmalari(e);
    ekle("Hatırlatmalar", h.isEmpty() ? QStringLiteral("Hatırlatma yok") : h.join(QLatin1Char('\n')));
    if (!e.olusturanAdi().trimmed().isEmpty())
        ekle("Oluşturan", e.olusturanAdi().trimmed());
    // The number is added from 1 upwards: module "fatura" with id 12 gives "fatura #12", with id 0
    // plain "fatura".
    if (const QString m = e.refModul().trimmed(); !m.isEmpty())
        ekle("Bağlantı", e.refId() >= 1 ? m + QStringLiteral(" #") + QString::number(e.refId()) : m);
    return s;
}

QStringList tkDetayHatirlatmalari(const TkEtkinlik &e) {
    QList<TkHatirlatma> h = e.hatirlatmalar();
    // The stable sort keeps reminders with equal offsets in the order the event lists them: 60,
    // 1440, 60 becomes 1440, 60, 60 with the two 60s unswapped.
    std::stable_sort(h.begin(), h.end(), [](const TkHatirlatma &a, const TkHatirlatma &b) {
        return a.dakikaOnce() > b.dakikaOnce();
    });
    QStringList s;
    for (const TkHatirlatma &r : h)
        s << kanalAdi(r.kanal()) + QStringLiteral(" · ") + tkHatirlatmaEtiketi(r.dakikaOnce()) +
                 (r.sistem() ? QStringLiteral(" (erken)") : QString());
    return s;
}

namespace {

// The dialog's body: a spinner line while loading, the error with "Tekrar dene", or the detail.
class EtkinlikDetayi : public QWidget {
public:
    // duzen_ and the settings subscription must exist before yukle runs, because loading clears
    // the layout at once and goster reads the colours from the subscription.
    EtkinlikDetayi(Kapsayici &oturum, qint64 id) : oturum_(oturum), id_(id) {
        duzen_ = dpxDikeyDuzen(this);
        // The buttons follow the rights and the colours the company's settings while it is open.
        ayarIzleme_ = takvimAyarProvider(oturum_).izle(tkFirmaNo(oturum_));
        // Does nothing until an event has been loaded, and nothing during a delete: a redraw would
        // replace the disabled buttons with new, enabled ones.
        const auto yeniden = [this] {
            if (e_ && !siliniyor_)
                goster(*e_);
        };
        // With this as the receiver, Qt drops both connections when the body is destroyed, so
        // yeniden cannot run on a dead object.
        connect(&ayarIzleme_.sinyal(), &SaglayiciSinyali::degisti, this, yeniden);
        connect(&takvimYetkiProvider(oturum_), &TkYetkiNotifier::degisti, this, yeniden);
        yukle();
    }

    bool siliniyor() const { return siliniyor_; }
    QWidget *altBant = nullptr;

private:
    // Everything shown goes, the widgets of nested rows too (a layout does not own them), so the
    // detail can be drawn again when the rights or the colours change.
    static void bosalt(QLayout *l) {
        // takeAt hands the item over, so it has to be deleted here. An item that holds a layout or
        // a spacer returns null from widget(), and deleting null does nothing.
        while (QLayoutItem *o = l->takeAt(0)) {
            delete o->widget();
            // For a nested layout the item and the layout are the same object, so it is emptied
            // and deleted once through alt; deleting o as well would free it twice.
            if (QLayout *alt = o->layout()) {
                bosalt(alt);
                delete alt;
            } else {
                delete o;
            }
        }
    }
    void temizle() { bosalt(duzen_); }

    // Serves the first load and the retry of the error card. The spinner goes away when goster or
    // hataGoster clears the layout.
    void yukle() {
        temizle();
        duzen_->addWidget(DpxDonenSimge::halka(this), 0, Qt::AlignCenter);
        QPointer<EtkinlikDetayi> ben(this);
        // Both are looked up before the wait, so the coroutine needs no member of this body to do
        // its work after resuming.
        TakvimIstemci *istemci = &takvimIstemciProvider(oturum_);
        TakvimYenile *sayac = &takvimYenileProvider(oturum_);
        // The lambda captures nothing and takes all as parameters. Parameters are copied into the
        // coroutine's frame, while captures would die with the temporary lambda at the end of this
        // statement, before the reply arrives.
        [](QPointer<EtkinlikDetayi> ben, TakvimIstemci *istemci, TakvimYenile *sayac,
           qint64 id) -> QCoro::Task<> {
            try {
                TkEtkinlik e = co_await istemci->detay(id);
                if (ben)
                    ben->goster(std::move(e));
            } catch (const std::exception &h) {
                const TkHata hata = TkHata::den(h);
                // The event no longer exists, so the shared counter is raised. This comes before
                // the check of ben and therefore also happens when the dialog has been closed
                // meanwhile.
                if (hata.kod() == 404)
                    sayac->artir();
                if (ben)
                    ben->hataGoster(hata);
            }
        }(ben, istemci, sayac, id_);
    }

    void hataGoster(const TkHata &hata) {
        temizle();
        // Asking again cannot help when the event is gone (404) or forbidden (403), so the card
        // gets an empty function; an error such as 500 gets one that loads again.
        const bool tekrar = hata.kod() != 404 && hata.kod() != 403;
        duzen_->addWidget(tkDurumKarti(
            std::make_exception_ptr(hata),
            tekrar ? std::function<void()>([this] { yukle(); }) : std::function<void()>(), this));
    }

    // Takes the event by value because the redraw passes *e_ itself: the copy is made first, and
    // the move into e_ is then not a move onto itself.
    void goster(TkEtkinlik e) {
        e_ = std::move(e);
        temizle();
        // Read at each draw, so a redraw after a settings change picks up the new colours.
        const TkOzelRenkler ozel = takvimOzelRenkler(takvimGorunumu(ayarIzleme_.durum()).renkler());
        const TkKategori kategori = takvimEtkinlikKategorisi(*e_);
        // The heading: a bar in the category's colour beside the title and its pills.
        auto *basBlok = new QHBoxLayout;
        basBlok->setSpacing(12);
        auto *serit = new QWidget(this);
        serit->setObjectName(QStringLiteral("kategoriSeridi"));
        serit->setFixedWidth(4);
        // A plain QWidget does not paint its palette's Window colour by itself; without this the
        // bar would stay invisible.
        serit->setAutoFillBackground(true);
        QPalette sp = serit->palette();
        sp.setColor(QPalette::Window, QColor::fromRgba(takvimKategoriRengi(kategori, ozel)));
        serit->setPalette(sp);
        basBlok->addWidget(serit);
        auto *basSutun = new QVBoxLayout;
        basSutun->setSpacing(6);
        basBlok->addLayout(basSutun, 1);
        duzen_->addLayout(basBlok);
        auto *baslik = duzMetin(
            e_->baslik().trimmed().isEmpty() ? QStringLiteral("(Başlıksız)") : e_->baslik().trimmed(), this);
        QFont f = baslik->font();
        // Scaled from the label's own font, so the heading keeps its proportion: 10 pt becomes 13
        // pt.
        f.setPointSizeF(f.pointSizeF() * 1.3);
        f.setBold(true);
        f.setStrikeOut(e_->iptal());
        baslik->setFont(f);
        baslik->setObjectName(QStringLiteral("etkinlikBasligi"));
        basSutun->addWidget(baslik);
        auto *pilller = new QHBoxLayout;
        auto *kategoriPili = new DpxPill(kategori.ad, QColor::fromRgba(takvimKategoriZemini(kategori, ozel)),
                                         QColor::fromRgba(takvimKategoriYazisi(kategori, ozel)), {}, this);
        kategoriPili->setObjectName(QStringLiteral("kategoriPili"));
        pilller->addWidget(kategoriPili);
        pilller->addWidget(new DpxPill(tkTurPili(e_->tur()), this));
        // Status and priority get a pill only when they differ from the usual "active" and
        // "normal", so an ordinary event shows just its category and type.
        if (e_->durum() != u"active")
            pilller->addWidget(new DpxPill(tkEtkinlikDurumPili(e_->durum()), this));
        if (e_->oncelik() != u"normal")
            pilller->addWidget(new DpxPill(tkOncelikPili(e_->oncelik()), this));
        pilller->addStretch();
        basSutun->addLayout(pilller);
        auto *izgara = new QGridLayout;
        int r = 0;
        // r goes up in the second addWidget of the loop, after the caption was placed, so both
        // land in the same grid row.
        for (const auto &[b, d] : tkDetaySatirlari(*e_)) {
            auto *bl = duzMetin(b, this);
            bl->setFixedWidth(110);
            izgara->addWidget(bl, r, 0, Qt::AlignTop);
            izgara->addWidget(duzMetin(d, this), r++, 1);
        }
        duzen_->addLayout(izgara);
        auto *alt = new QHBoxLayout;
        // A button needs both the user's right and the event's own permission. The rights are read
        // at each draw, which is why a rights change only has to trigger a redraw.
        const TkYetki y = takvimYetkiProvider(oturum_).deger();
        if (y.delete_ && e_->silinebilir()) {
            sil_ = new DpxDugme({.etiket = QStringLiteral("Sil"),
                                 .simge = Ikon{0xf1f8},
                                 .eylem = [this] { sil(); },
                                 .tehlike = true},
                                this);
            alt->addWidget(sil_);
        }
        alt->addStretch();
        if (y.edit && e_->duzenlenebilir()) {
            duzenle_ = new DpxDugme({.etiket = QStringLiteral("Düzenle"),
                                     .simge = Ikon{0xf044},
                                     .birincil = true,
                                     .eylem =
                                         [this] {
                                             // The dialog is closed first and the form opened by
                                             // etkinlikDetayPenceresi. The id serves as a valid
                                             // QVariant there; its number is not read.
                                             dpxDiyalogKapat(this, QVariant::fromValue(e_->id()));
                                         }},
                                    this);
            alt->addWidget(duzenle_);
        }
        duzen_->addSpacing(8);
        duzen_->addLayout(alt);
    }

    // Ignored while nothing is loaded or a delete is running, so a second click cannot send a
    // second request.
    void sil() {
        if (!e_ || siliniyor_)
            return;
        QPointer<EtkinlikDetayi> ben(this);
        // The event is copied into the coroutine, since its id and title are still needed when the
        // body may already be gone.
        [](QPointer<EtkinlikDetayi> ben, Kapsayici *oturum, TkEtkinlik e) -> QCoro::Task<> {
            DpxOnayAyari ayar{
                .metin = e.baslik().trimmed(),
                .maddeler = {QStringLiteral("Etkinliğin bekleyen hatırlatmaları da iptal edilir."),
                             QStringLiteral("Bu işlem geri alınamaz.")},
                .tehlike = true};
            const bool evet = co_await dpxOnay(ben, QStringLiteral("Etkinlik silinsin mi?"),
                                               QStringLiteral("Evet, Sil"), ayar);
            // The body can be destroyed while the question is open, so ben is tested even after a
            // "yes".
            if (!evet || !ben)
                co_return;
            // From here until mesgul(false) the dialog refuses to close and does not redraw.
            ben->mesgul(true);
            TakvimIstemci *istemci = &takvimIstemciProvider(*oturum);
            TakvimYenile *sayac = &takvimYenileProvider(*oturum);
            const QString kimlik = istekKimligi(u"");
            // Kept outside the catch block because C++ allows no co_await inside a handler, and
            // the error dialog below has to be awaited.
            std::optional<TkHata> hata;
            try {
                co_await istemci->sil(e.id(), kimlik);
            } catch (const std::exception &h) {
                hata = TkHata::den(h);
            }
            // The counter is raised on success, when the outcome is uncertain and the event may be
            // gone, and on 404, when it is gone already. This does not depend on the dialog still
            // being there.
            if (!hata || hata->belirsiz() || hata->kod() == 404)
                sayac->artir();
            if (!ben)
                co_return;
            // Ended before either outcome is handled: after an error the buttons must work again,
            // and the window's close check passes only while siliniyor_ is false.
            ben->mesgul(false);
            // The notice is attached to the window while ben is still valid. The dialog then
            // closes without a result, so no form follows.
            if (!hata) {
                dpxBildirim(ben->window(), QStringLiteral("Etkinlik silindi"), {.alt = e.baslik().trimmed()});
                dpxDiyalogKapat(ben);
                co_return;
            }
            const QString baslik =
                hata->belirsiz() ? QStringLiteral("Silme durumu belirsiz") : QStringLiteral("Silinemedi");
            co_await dpxHata(ben, baslik, hata->message());
        }(ben, &oturum_, *e_);
    }

    void mesgul(bool m) {
        siliniyor_ = m;
        // Either button may be missing, by rights or because a redraw removed it; the QPointer is
        // then null and skipped.
        for (DpxDugme *d : {sil_.data(), duzenle_.data()})
            if (d)
                d->setEnabled(!m);
        if (sil_)
            sil_->setEtiket(m ? QStringLiteral("Siliniyor") : QStringLiteral("Sil"));
    }

    Kapsayici &oturum_;
    const qint64 id_;
    TakvimAyarSaglayici::Izleme ayarIzleme_;
    QVBoxLayout *duzen_;
    // Empty until the first successful load, then the source for redraws, for the delete and for
    // the form.
    std::optional<TkEtkinlik> e_;
    bool siliniyor_ = false;
    // QPointer, because temizle deletes the buttons together with the layout's content and these
    // would otherwise dangle.
    QPointer<DpxDugme> sil_;
    QPointer<DpxDugme> duzenle_;

public:
    std::optional<TkEtkinlik> etkinlik() const { return e_; }
};

} // namespace

// The context widget and the body are both watched, as each of them can disappear before the
// dialog's result arrives.
QCoro::Task<> etkinlikDetayPenceresi(QWidget *baglam, Kapsayici &oturum, qint64 etkinlikId) {
    QPointer<QWidget> b(baglam);
    auto *govde = new EtkinlikDetayi(oturum, etkinlikId);
    QPointer<EtkinlikDetayi> g(govde);
    auto *pencere = new DpxPencere({.baslik = QStringLiteral("Etkinlik Detayı"),
                                    .govde = govde,
                                    .enFazlaGenislik = 520,
                                    .kapatIstendi =
                                        [g] {
                                            if (g && !g->siliniyor())
                                                dpxDiyalogKapat(g);
                                        },
                                    .vazgecEtiketi = QStringLiteral("Kapat")});
    pencere->setObjectName(QStringLiteral("takvim-etkinlik-detay"));
    DpxDiyalogAyari ayar;
    // The same rule as in kapatIstendi, for closing by other ways than the window's own button:
    // not while a delete is running. A body that is already gone blocks nothing.
    ayar.kapatmaIzni = [g] {
        return !g || !g->siliniyor();
    };
    const QVariant sonuc = co_await dpxDiyalogAc(baglam, pencere, std::move(ayar));
    // A plain close and a finished delete give no valid result and end here. The body must still
    // be alive, because the event is fetched from it.
    if (!sonuc.isValid() || !b || !g)
        co_return;
    const std::optional<TkEtkinlik> e = g->etkinlik();
    if (!e)
        co_return;
    // The form gets the event as last loaded here, not just its id.
    EtkinlikFormuAcilisi acilis{.mevcut = *e};
    co_await etkinlikFormuPenceresi(b, oturum, std::move(acilis));
}

} // namespace tarvix
