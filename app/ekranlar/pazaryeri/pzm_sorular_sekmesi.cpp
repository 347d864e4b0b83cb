/*
 * Shows a channel's question list with its filters, search and pager, and beside it the detail of
 * the chosen question. liste_ holds the query and the loaded page: chips, search box and pager
 * only ask it for a change, and its degisti signal then runs ciz(), which draws everything anew.
 * The selection is kept apart from the query in secili_; sec() opens or drops the detail panel and
 * redraws. cek() has the server fetch questions for a number of days while it holds the list's
 * lock, and refreshes the data afterwards.
 */
#include "app/ekranlar/pazaryeri/pzm_sorular_sekmesi.h"

#include "app/core/tema.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_gorunumler.h"
#include "app/ekranlar/pazaryeri/pzm_hata_metni.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kartlar.h"
#include "app/ekranlar/pazaryeri/pzm_renkler.h"
#include "app/ekranlar/pazaryeri/pzm_soru_detay_paneli.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_dugme.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/dpx_girdi.h"
#include "app/kit/dpx_kaydirma_alani.h"
#include "app/kit/dpx_sayfalama.h"
#include "app/kit/ikon_etiketi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvix {

namespace {

namespace P = Tema::Palet;

// One row of the list: image, question, product and buyer, the status pill and the time left.
class PzmSoruSatiri : public QWidget {
public:
    PzmSoruSatiri(Kapsayici &oturum, const PzmSoru &s, bool secili, std::function<void()> tikla)
        : secili_(secili), tikla_(std::move(tikla)) {
        setObjectName(QStringLiteral("soru-satiri-%1").arg(s.id));
        setCursor(Qt::PointingHandCursor);
        auto *d = dpxYatayDuzen(this, 10, {12, 10, 12, 10});
        d->addWidget(new PzmGorsel(oturum, s.urunGorsel, 36, 8), 0, Qt::AlignTop);
        auto *orta = new QVBoxLayout;
        orta->setSpacing(2);
        QLabel *soru = pzmEtiket(s.soru, P::gri900, 13, 600);
        soru->setWordWrap(true);
        // Room for two lines of the question; with a line spacing of 16 that is 34 pixels, and the
        // rest is cut off.
        soru->setMaximumHeight(2 * soru->fontMetrics().lineSpacing() + 2);
        orta->addWidget(soru);
        QLabel *alt = pzmEtiket(s.urunAdi + QStringLiteral(" · ") + s.musteriAd, P::gri500, 12);
        alt->setMinimumWidth(0);
        // The label's own width is ignored, so a long product name is cut instead of widening the
        // row.
        alt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        orta->addWidget(alt);
        d->addLayout(orta, 1);
        auto *sag = new QVBoxLayout;
        sag->setSpacing(4);
        // Amber while the question waits for an answer, green otherwise. The raw status code is
        // shown when there is no label.
        sag->addWidget(new PzmPill(s.durumEtiket.isEmpty() ? s.durum : s.durumEtiket,
                                   pzmRenk(s.bekliyor ? P::amber50 : P::yesil50),
                                   pzmRenk(s.bekliyor ? P::amber700 : P::yesil700)),
                       0, Qt::AlignRight);
        if (!s.kalan.isEmpty())
            sag->addWidget(pzmEtiket(s.kalan, s.gecikti ? P::kirmizi600 : P::gri500, 11), 0, Qt::AlignRight);
        sag->addStretch(1);
        d->addLayout(sag);
    }

protected:
    // A plain fill marks the selected row, and the lowest pixel line is the divider to the next
    // one.
    void paintEvent(QPaintEvent *) override {
        QPainter r(this);
        if (secili_)
            r.fillRect(rect(), pzmRenk(P::mavi50));
        r.fillRect(QRect(0, height() - 1, width(), 1), pzmRenk(P::gri100));
    }
    // Counts as a click only when the left button is released inside the row. The action is put
    // off with pzmSonra(), because it ends in ciz(), which removes this very row.
    void mouseReleaseEvent(QMouseEvent *o) override {
        if (o->button() == Qt::LeftButton && rect().contains(o->position().toPoint()) && tikla_)
            pzmSonra(this, tikla_);
    }

private:
    bool secili_;
    std::function<void()> tikla_;
};

const QString kYetkiYok = QStringLiteral("Pazaryeri düzenleme yetkiniz yok (E-Ticaret › Düzenle).");

// A route's question opens with every status, so that it is in the list.
PzmSoruSorgusu ilkSorgu(qint64 soruId) {
    PzmSoruSorgusu s;
    s.durum = soruId > 0 ? QString() : QStringLiteral("WAITING_FOR_ANSWER");
    return s;
}

} // namespace

PzmSoruListesi::PzmSoruListesi(Kapsayici &oturum, PzmSorularAnahtari sorgu, QObject *ust)
    : SayfaliListe(pzmSorularProvider(oturum), std::move(sorgu), ust) {
    aramaBeklemesiAyarla(std::chrono::milliseconds(400));
}

// No error is reported while loading, so a retry is not drawn with the old failure. After that a
// failed load goes before a failed refresh.
std::exception_ptr PzmSoruListesi::sonHata() const {
    if (yukleniyor())
        return nullptr;
    const std::exception_ptr h = hata();
    return h ? h : yenilemeHatasi();
}

// Starts again at page 1, since the page shown before may not exist in the new result. The channel
// and the other filters stay.
PzmSorularAnahtari PzmSoruListesi::aramayla(const PzmSorularAnahtari &s, const QString &metin) const {
    PzmSoruSorgusu q = s.second;
    q.arama = metin;
    q.sayfa = 1;
    return {s.first, q};
}

PzmSorularAnahtari PzmSoruListesi::sayfayla(const PzmSorularAnahtari &s, int sayfa) const {
    PzmSoruSorgusu q = s.second;
    q.sayfa = sayfa;
    return {s.first, q};
}

// Only the errors that pzmKapiReddi() recognises count as a reason to drop the rows.
bool PzmSoruListesi::satirlariDusurur(std::exception_ptr hata) const {
    return pzmKapiReddi(hata);
}

// liste_ is built from kanal_.kod, so kanal_ has to be declared before it in the class; members
// are set in the order of declaration.
PzmSorularSekmesi::PzmSorularSekmesi(Kapsayici &oturum, PzmKanal kanal, PzmIzinler izinler, qint64 soruId,
                                     std::function<void(QString)> siparisAc, QWidget *ust)
    : QWidget(ust), oturum_(oturum), kanal_(std::move(kanal)), izinler_(izinler),
      siparisAc_(std::move(siparisAc)),
      liste_(new PzmSoruListesi(oturum, {kanal_.kod, ilkSorgu(soruId)}, this)) {
    setObjectName(QStringLiteral("pzm-sorular"));
    // 0 means that nothing is selected; a negative id is treated the same way.
    secili_ = std::max<qint64>(0, soruId);

    auto *kok = dpxDikeyDuzen(this, 10, {0, 12, 0, 0});
    cipler_ = new QHBoxLayout;
    cipler_->setSpacing(8);
    kok->addLayout(cipler_);

    auto *arac = new QHBoxLayout;
    arac->setSpacing(8);
    arama_ = new DpxGirdi({.ipucu = QStringLiteral("Soru, ürün ya da müşteri ara"),
                           .onEk = new IkonEtiketi(Ikon{0xf002}, 12, pzmRenk(P::gri400)),
                           .degisti =
                               [this](const QString &metin) {
                                   liste_->aramaDegisti(metin);
                               }},
                          this);
    arama_->setObjectName(QStringLiteral("soru-arama"));
    arama_->setFixedWidth(300);
    arac->addWidget(arama_);
    arac->addStretch(1);
    yenile_ = new DpxDugme({.etiket = QStringLiteral("Soruları Yenile"),
                            .simge = Ikon{0xf021},
                            .birincil = true,
                            .eylem =
                                [this] {
                                    cek(14);
                                }},
                           this);
    yenile_->setObjectName(QStringLiteral("soru-yenile"));
    arac->addWidget(yenile_);
    gecmis_ = new DpxDugme(
        {.simge = Ikon{0xf1da}, .ipucu = QStringLiteral("Geçmişi tara"), .ic = {9, 7, 9, 7}}, this);
    gecmis_->setObjectName(QStringLiteral("soru-gecmis-tara"));
    gecmis_->setEylem([this] {
        // A new menu is made for each press and deletes itself on closing.
        auto *menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The first entry is disabled and serves as a heading.
        QAction *bas = menu->addAction(QStringLiteral("GEÇMİŞİ TARA"));
        bas->setEnabled(false);
        // Each entry passes its number of days to cek(). The number is copied into the handler,
        // because the pairs are gone by the time an entry is chosen.
        for (const auto &[ad, gun] :
             {std::pair{QStringLiteral("Son 3 ay"), 90}, std::pair{QStringLiteral("Son 1 yıl"), 365},
              std::pair{QStringLiteral("Tüm geçmiş (2 yıl)"), 730}})
            connect(menu->addAction(ad), &QAction::triggered, this, [this, gun = gun] { cek(gun); });
        // popup() returns at once, and the choice arrives later through triggered. The menu opens
        // at the button's lower left corner.
        menu->popup(gecmis_->mapToGlobal(QPoint(0, gecmis_->height())));
    });
    arac->addWidget(gecmis_);
    kok->addLayout(arac);
    bantYeri_ = new QVBoxLayout;
    kok->addLayout(bantYeri_);

    govde_ = new QHBoxLayout;
    govde_->setSpacing(0);
    listeAlani_ = new QWidget(this);
    auto *ld = dpxDikeyDuzen(listeAlani_, 0);
    auto *kaydirma = dpxKaydirmaAlani(listeAlani_);
    satirKutusu_ = new QWidget;
    satirlar_ = dpxDikeyDuzen(satirKutusu_, 0);
    // Must stay the last item: ciz() clears the rows only down to this one and inserts the new
    // ones above it.
    satirlar_->addStretch(1);
    kaydirma->setWidget(satirKutusu_);
    ld->addWidget(kaydirma, 1);
    sayfalama_ = new DpxSayfalama(DpxSayfalama::Ayar{.etiketli = true}, listeAlani_);
    ld->addWidget(sayfalama_);
    govde_->addWidget(listeAlani_, 1);
    ayrac_ = new QWidget(this);
    ayrac_->setFixedWidth(1);
    // A plain QWidget paints its palette's Window colour only with this switched on; without it
    // the line would not be seen.
    ayrac_->setAutoFillBackground(true);
    QPalette p = ayrac_->palette();
    p.setColor(QPalette::Window, pzmRenk(P::gri200));
    ayrac_->setPalette(p);
    govde_->addWidget(ayrac_);
    kok->addLayout(govde_, 1);

    connect(liste_, &SayfaliListeTemeli::degisti, this, &PzmSorularSekmesi::ciz);
    // Opens the panel if a question was given and makes the first draw in either case, as sec()
    // ends in ciz().
    sec(secili_);
}

PzmSorularSekmesi::~PzmSorularSekmesi() = default;

PzmSoruDetayPaneli *PzmSorularSekmesi::detay() const {
    return detay_;
}

// Only the query changes; the channel code is put back in front of it, as the two together form
// the list's key.
void PzmSorularSekmesi::sorguAyarla(PzmSoruSorgusu sorgu) {
    liste_->filtrele({kanal_.kod, std::move(sorgu)});
}

// Selects a question, or closes the detail for 0 and below. Choosing the question that is already
// open keeps its panel, and with it an answer that is being typed.
void PzmSorularSekmesi::sec(qint64 id) {
    secili_ = std::max<qint64>(0, id);
    // The open panel is recognised by the object name it gave itself from its question id.
    if (detay_ && (!secili_ || detay_->objectName() != QStringLiteral("soru-%1").arg(secili_))) {
        // The call may come from the panel's own close button, so the panel is only hidden here
        // and deleted later. detay_ is cleared at once, so the code below sees it as gone.
        detay_->hide();
        detay_->deleteLater();
        detay_ = nullptr;
    }
    if (secili_ && !detay_) {
        detay_ = new PzmSoruDetayPaneli(
            oturum_, kanal_.kod, secili_, izinler_.pazaryeriDuzenle, siparisAc_, [this] { sec(0); }, this);
        detay_->setFixedWidth(kDetayGenisligi);
        govde_->addWidget(detay_);
    }
    ciz();
}

void PzmSorularSekmesi::resizeEvent(QResizeEvent *olay) {
    QWidget::resizeEvent(olay);
    yerlesim();
}

// With enough width the list and the detail stand side by side with a line between them. Below
// kDarGenislik an open detail takes the place of the list, and closing it brings the list back.
void PzmSorularSekmesi::yerlesim() {
    const bool dar = width() < kDarGenislik;
    const bool detayVar = detay_ != nullptr;
    listeAlani_->setVisible(!(detayVar && dar));
    ayrac_->setVisible(detayVar && !dar);
    if (detay_) {
        // setFixedWidth() sets both the minimum and the maximum, so both must be lifted before the
        // panel can fill a narrow window.
        if (dar) {
            detay_->setMinimumWidth(0);
            detay_->setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            detay_->setFixedWidth(kDetayGenisligi);
        }
    }
}

// Redraws chips, buttons, bands, rows and pager from liste_ and the selection. The search box and
// the detail's content are left alone, so typing in either is not interrupted.
void PzmSorularSekmesi::ciz() {
    const std::exception_ptr h = liste_->sonHata();
    // Chips.
    dpxDuzeniBosalt(cipler_);
    const QColor tema = kanal_.tema.primary;
    // Counts come with a loaded page. Before the first one there are none, and the chips get no
    // number rather than a 0.
    const std::optional<PzmSoruSayilari> say = sonSayfa() ? std::optional(sonSayfa()->sayilar) : std::nullopt;
    const auto sayi = [&say](qint64 PzmSoruSayilari::*alan) {
        return say ? std::optional<qint64>((*say).*alan) : std::nullopt;
    };
    // Ties each status code to its chip text and to the count it shows. The empty code stands for
    // all statuses.
    const struct {
        QString deger, etiket;
        qint64 PzmSoruSayilari::*sayi;
    } durumlar[] = {
        {QString(), QStringLiteral("Tümü"), &PzmSoruSayilari::toplam},
        {QStringLiteral("WAITING_FOR_ANSWER"), QStringLiteral("Bekleyen"), &PzmSoruSayilari::bekleyen},
        {QStringLiteral("ANSWERED"), QStringLiteral("Cevaplanan"), &PzmSoruSayilari::cevaplanan},
        {QStringLiteral("UNANSWERED"), QStringLiteral("Süresi dolan"), &PzmSoruSayilari::cevapsiz}};
    // The chips are made anew by the change they ask for: it runs after their click.
    const auto sonra = [this](std::function<void(PzmSoruSorgusu &)> degistir) {
        return [this, degistir] {
            pzmSonra(this, [this, degistir] {
                // The query is read when the change runs, not when the chip is made, so the change
                // applies to the latest filters.
                PzmSoruSorgusu s = sorgu();
                degistir(s);
                // A page number of the old filter may lie past the end of the new result.
                s.sayfa = 1;
                sorguAyarla(s);
            });
        };
    };
    for (const auto &dr : durumlar) {
        // The status chips exclude one another, as each sets durum. The two chips after them
        // switch a flag on and off and combine with the status: ANSWERED together with red asks
        // for both.
        auto *cip = new PzmCip(dr.etiket, sayi(dr.sayi), sorgu().durum == dr.deger, tema,
                               sonra([v = dr.deger](PzmSoruSorgusu &s) { s.durum = v; }));
        cip->setObjectName(QStringLiteral("soru-cip-") +
                           (dr.deger.isEmpty() ? QStringLiteral("tumu") : dr.deger));
        cipler_->addWidget(cip);
    }
    auto *geciken =
        new PzmCip(QStringLiteral("Geciken"), sayi(&PzmSoruSayilari::geciken), sorgu().geciken,
                   pzmRenk(P::kirmizi600), sonra([](PzmSoruSorgusu &s) { s.geciken = !s.geciken; }));
    cipler_->addWidget(geciken);
    auto *red = new PzmCip(QStringLiteral("Reddedilen cevap"), sayi(&PzmSoruSayilari::redCevap), sorgu().red,
                           pzmRenk(P::amber600), sonra([](PzmSoruSorgusu &s) { s.red = !s.red; }));
    cipler_->addWidget(red);
    cipler_->addStretch(1);

    const bool duzenle = izinler_.pazaryeriDuzenle;
    yenile_->setEnabled(duzenle);
    const bool cekiliyor = liste_->mesgul();
    yenile_->setMesgul(cekiliyor);
    yenile_->setToolTip(duzenle ? QString() : kYetkiYok);
    // Also off while the list is busy; cek() guards itself once more through kilitAl().
    gecmis_->setEnabled(duzenle && !cekiliyor);

    delete eskiBant_;
    eskiBant_ = nullptr;
    // Shown only when there is an older page to keep on screen. Without one the error goes into
    // the state card in place of the rows.
    if (sonSayfa() && h) {
        eskiBant_ = pzmEskiVeriBandi(
            h, [this] { liste_->tazele(); }, QStringLiteral("Sorular alınamadı"),
            QStringLiteral("Önceki sonuçlar gösteriliyor."), this);
        bantYeri_->addWidget(eskiBant_);
    }

    // Rows.
    while (satirlar_->count() > 1) {
        // takeAt() hands the item over, so it is deleted here. Its widget may still be handling an
        // event and is therefore deleted later.
        QLayoutItem *o = satirlar_->takeAt(0);
        if (QWidget *w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    int sira = 0;
    // Three cases: no page yet gives a card for loading or failure, a page without questions a
    // short note, and otherwise one row per question. sira counts up from 0, so the rows keep the
    // page's order above the stretch.
    if (!sonSayfa()) {
        satirlar_->insertWidget(
            sira++, pzmDurumKarti(
                        h, [this] { liste_->tazele(); }, kanal_.webYolu(QStringLiteral("sorular"))));
    } else if (sonSayfa()->sorular.isEmpty()) {
        QLabel *bos = pzmEtiket(QStringLiteral("Bu süzgeçte soru yok."), P::gri500, 13);
        bos->setAlignment(Qt::AlignCenter);
        bos->setMinimumHeight(120);
        satirlar_->insertWidget(sira++, bos);
    } else {
        // as_const keeps the loop from detaching, and so copying, the shared list. The click
        // handler copies the id, because s refers into a page that may be replaced.
        for (const PzmSoru &s : std::as_const(sonSayfa()->sorular))
            satirlar_->insertWidget(
                sira++, new PzmSoruSatiri(oturum_, s, s.id == secili_, [this, id = s.id] { sec(id); }));
    }
    const bool sayfali = sonSayfa() && sonSayfa()->sayfaSayisi > 1;
    sayfalama_->setVisible(sayfali);
    if (sayfali) {
        // 20 is the page size that PzmSoruSorgusu::sorgu() asks for.
        DpxSayfalama::Ayar a = DpxSayfalama::Ayar::hesapla(int(sonSayfa()->sayfa), sonSayfa()->toplam, 20,
                                                           [this](int n) { liste_->sayfayaGit(n); });
        // The server's page count replaces the computed one. With 45 questions on page 2 of 3 the
        // text reads "45 kayıt · sayfa 2 / 3".
        a.sayfaSayisi = int(sonSayfa()->sayfaSayisi);
        a.etiketli = true;
        a.mesgul = liste_->yukleniyor();
        a.sayim = QStringLiteral("%1 kayıt · sayfa %2 / %3")
                      .arg(sonSayfa()->toplam)
                      .arg(a.sayfa)
                      .arg(a.sayfaSayisi);
        sayfalama_->ayarla(std::move(a));
    }
    // sec() changes detay_ and then calls ciz(), so the split between list and detail is settled
    // here.
    yerlesim();
}

// Has the server fetch the questions of the last gun days and reports the outcome in a notice. The
// list's lock lets one such run go on at a time.
QCoro::Task<> PzmSorularSekmesi::cek(int gun) {
    // The permission is tested first, so a user without it never takes the lock.
    if (!izinler_.pazaryeriDuzenle || !liste_->kilitAl())
        co_return;
    QPointer<PzmSorularSekmesi> ben(this);
    // The plain refresh asks for 14 days and gets no notice; the history entries, from 90 days up,
    // do.
    if (gun > 14)
        dpxBildirim(this, QStringLiteral("Geçmiş taranıyor, bu 20-30 saniye sürebilir."));
    // The client and the channel code are locals of the coroutine and so stay alive while the
    // request is under way.
    const PzmIstemci istemci = pzmIstemciProvider(oturum_);
    const QString kanal = kanal_.kod;
    QCoro::Task<IstekYaniti<QString>> istek = yanitiBekle(istemci.soruSenkron(kanal, gun));
    // A failure comes back inside the answer as yanit.hata, so the code below runs for both
    // outcomes and reaches the unlocking.
    const IstekYaniti<QString> yanit = co_await std::move(istek);
    // The tab may have been closed meanwhile. liste_ is its child and went with it, so no lock is
    // left to give back.
    if (!ben)
        co_return;
    if (yanit.deger) {
        dpxBildirim(this, *yanit.deger);
        pzmTazele(oturum_, true);
    } else {
        dpxBildirim(this, QStringLiteral("Sorular çekilemedi"),
                    {.alt = pzmHataMetni(yanit.hata), .hata = true});
    }
    // Runs after success and failure alike; with the lock still held, kilitAl() would turn down
    // the next run.
    liste_->kilidiBirak();
}

} // namespace tarvix
