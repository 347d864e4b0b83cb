/*
 * Shows one quote for editing: a command strip, the lines column, a PDF preview and a totals bar,
 * built once the controller has loaded the quote. The controller holds the state; its change
 * signal runs yenile, which pushes the quote, the rights and the lock into the parts, while
 * yerlestir places the column and the preview by width. User actions run as coroutines that ask,
 * write through the controller and then check that the screen still exists. While something is
 * unsaved a guard is registered on the route, and leaving goes through _ayril, which drains the
 * write queue before it navigates.
 */
#include "app/ekranlar/teklif/editor/ekran/teklif_editor_ekrani.h"

#include "app/core/tema.h"
#include "app/core/tokensiz_istemci.h"
#include "app/ekranlar/ortak/yetki_reddi.h"
#include "app/ekranlar/secili_rota.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_komuta_seridi.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_sol_icerik.h"
#include "app/ekranlar/teklif/editor/ekran/tkl_toplam_cubugu.h"
#include "app/ekranlar/teklif/izgara/teklif_kalem_izgarasi.h"
#include "app/ekranlar/teklif/izgara/tkl_gorsel.h"
#include "app/ekranlar/teklif/pdf/teklif_pdf_paneli.h"
#include "app/ekranlar/teklif/pdf/tkl_pdf.h"
#include "app/ekranlar/teklif/teklif_istemci.h"
#include "app/ekranlar/teklif/tkl_durum_yigini.h"
#include "app/ekranlar/teklif/tkl_parcalar.h"
#include "app/ekranlar/teklif/tkl_yardim.h"
#include "app/kit/dpx_duzen.h"
#include "app/kit/pencere_kisayolu.h"
#include "app/tarvix_shared/core/api/http_client.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QShortcut>
#include <QVBoxLayout>

#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <chrono>

namespace tarvix {

using namespace std::chrono_literals;

// The width decides between side by side and floating, and pdfAcik, when set, overrides whether
// the preview shows. Without a choice the preview is open in the wide layout and closed in the
// narrow one.
TklEditorYerlesimi TklEditorYerlesimi::hesapla(int genislik, std::optional<bool> pdfAcik) {
    TklEditorYerlesimi y;
    y.genis = genislik >= kGenisEsik;
    y.onizleme = pdfAcik.value_or(y.genis);
    // The floating card takes half the width, held between 320 and 460. Below the threshold, a
    // width of 800 gives 400, 1000 gives 460 instead of 500, and 600 gives 320 instead of 300.
    if (!y.genis)
        y.yuzenGenislik = std::clamp(int(genislik * 0.5), 320, 460);
    return y;
}

// Builds the sentences the leave question lists. A zero count or an empty sonHata adds no
// sentence, so an empty list means nothing is left unsaved; korumaGerek and _ayril both rely on
// that. Two uncertain lines and one failed line with no last error give two sentences.
QStringList tklKaydedilmeyenler(const QList<TklBekleyen> &bekleyenler, const QString &sonHata) {
    int belirsiz = 0, hata = 0, bekliyor = 0;
    for (const TklBekleyen &k : bekleyenler) {
        if (!k)
            continue;
        // Each comparison adds 0 or 1, so a line is counted under the one state it is in, and a
        // line in some other state is not reported.
        belirsiz += k->durum == TklBekleyenDurum::belirsiz;
        hata += k->durum == TklBekleyenDurum::hata;
        bekliyor += k->durum == TklBekleyenDurum::bekliyor;
    }
    QStringList l;
    if (belirsiz > 0)
        l << QString::number(belirsiz) + QStringLiteral(" yeni kalemin sonucu belirsiz (kaydedilmiş "
                                                        "olabilir; \"Tekrar dene\" çift kayıt açmaz).");
    if (hata > 0)
        l << QString::number(hata) + QStringLiteral(" yeni kalem eklenemedi.");
    if (bekliyor > 0)
        l << QString::number(bekliyor) +
                 QStringLiteral(" yapıştırılan satır sırada bekliyor (gönderilmedi).");
    if (!sonHata.isEmpty())
        l << QStringLiteral("Son değişiklik kaydedilemedi: ") + sonHata;
    return l;
}

TeklifEditorEkrani::TeklifEditorEkrani(Kapsayici &oturum, qint64 belgeId, QWidget *ust)
    : TeklifEditorEkrani(oturum, belgeId, TklEditorSorulari::varsayilan(), ust) {}

TeklifEditorEkrani::TeklifEditorEkrani(Kapsayici &oturum, qint64 belgeId, TklEditorSorulari sorular,
                                       QWidget *ust)
    : QWidget(ust), oturum_(oturum), belgeId_(belgeId), sorular_(std::move(sorular)) {
    setObjectName(QStringLiteral("TeklifEditorEkrani"));
    // Callers may fill in just some of the questions; the empty ones get the defaults here. The
    // coroutines below call these functions without testing them, and calling an empty
    // std::function would throw.
    if (!sorular_.onay || !sorular_.durumNotu || !sorular_.bildirim) {
        const TklEditorSorulari v = TklEditorSorulari::varsayilan();
        if (!sorular_.onay)
            sorular_.onay = v.onay;
        if (!sorular_.durumNotu)
            sorular_.durumNotu = v.durumNotu;
        if (!sorular_.bildirim)
            sorular_.bildirim = v.bildirim;
    }
    auto *dizi = dpxDikeyDuzen(this, 0);
    yigin_ = new TklDurumYigini(this);
    dizi->addWidget(yigin_);

    denetci_.reset(TeklifEditorDenetcisi::olustur(oturum_, belgeId_));
    // Both signals are connected before the first load starts, so a change it reports already
    // finds yenile listening. A change in the refused rights redraws the screen in the same way.
    connect(denetci_.get(), &TeklifEditorDenetcisi::degisti, this, &TeklifEditorEkrani::yenile);
    connect(&yetkiReddiProvider(oturum_), &YetkiReddi::degisti, this, &TeklifEditorEkrani::yenile);
    // F5 in the screen's window (the kit's rule: the shell keeps the focus where it likes): a
    // silent reload that keeps the quote on screen.
    connect(pencereKisayolu(this, Qt::Key_F5), &QShortcut::activated, this, [this] {
        QCoro::Task<> is = denetci_->yukle(true);
        Q_UNUSED(is);
    });
    // Dropping a QCoro task does not cancel it: the load runs on after the constructor returns.
    // The same holds for the other tasks that are started here and passed to Q_UNUSED.
    QCoro::Task<> ilk = denetci_->yukle();
    Q_UNUSED(ilk);
    // Draws the state before the quote has arrived, so the stack has something to show while the
    // load runs.
    yenile();
}

TeklifEditorEkrani::~TeklifEditorEkrani() {
    // The grid outlives this part of the screen and may still close its cell on the way out.
    if (sol_ && sol_->izgara())
        disconnect(sol_->izgara(), nullptr, this, nullptr);
    // The registered guard captures this, so it must be taken off before the object is gone;
    // otherwise a later navigation would call into a destroyed screen.
    if (bekciVar_)
        oturum_.al<SeciliRota>().bekciKaldir(this);
}

// Runs once, from the first yenile that finds a loaded quote, because the preview's file name is
// read from the detail. The callbacks hold a QPointer and do nothing once the screen is gone.
void TeklifEditorEkrani::editoruKur() {
    editor_ = new QWidget(yigin_);
    auto *dizi = dpxDikeyDuzen(editor_, 0);
    QPointer<TeklifEditorEkrani> ben(this);
    serit_ = new TklKomutaSeridi({.onizleme =
                                      [ben] {
                                          if (ben)
                                              ben->onizlemeyiDegistir();
                                      },
                                  .durum =
                                      [ben](const TeklifDurumSecenegi &s) {
                                          if (ben) {
                                              QCoro::Task<> is = ben->_durum(s);
                                              Q_UNUSED(is);
                                          }
                                      },
                                  .yeniRevizyon =
                                      [ben] {
                                          if (ben) {
                                              QCoro::Task<> is = ben->_yeniRevizyon();
                                              Q_UNUSED(is);
                                          }
                                      },
                                  .ayril =
                                      [ben](const QString &rota) {
                                          if (ben) {
                                              QCoro::Task<> is = ben->_ayril(rota);
                                              Q_UNUSED(is);
                                          }
                                      }},
                                 editor_);
    dizi->addWidget(serit_);
    govde_ = new QWidget(editor_);
    // The body has no layout: its two children are placed by hand in yerlestir, so its resize
    // events have to be watched.
    govde_->installEventFilter(this);
    dizi->addWidget(govde_, 1);
    // The line pictures come from the company's own server only, without the session's token.
    auto *gorseller =
        new TklGorselKaynagi(&tokensizIstemciProvider(oturum_), oturum_.al<HttpClient>().tabanUrl(), editor_);
    sol_ = new TklSolIcerik({.denetci = denetci_.get(),
                             .sorular = sorular_,
                             .sablon =
                                 [ben](const TeklifSecenek &s) {
                                     if (ben) {
                                         QCoro::Task<> is = ben->_sablon(s);
                                         Q_UNUSED(is);
                                     }
                                 },
                             .durum =
                                 [ben](const TeklifDurumSecenegi &s) {
                                     if (ben) {
                                         QCoro::Task<> is = ben->_durum(s);
                                         Q_UNUSED(is);
                                     }
                                 },
                             .gorseller = gorseller},
                            govde_);
    const TeklifDetay &d = *denetci_->detay();
    pdf_ = new TeklifPdfPaneli(oturum_,
                               {.belgeId = belgeId_,
                                .surum = denetci_->kayitSayaci(),
                                .dosyaAdi = tklBelgePdfAdi(d.belge),
                                .gecikme = 1200ms,
                                .kapat =
                                    [ben] {
                                        if (ben) {
                                            // Closing the panel is stored as an explicit choice,
                                            // so widening the window later does not open it again.
                                            ben->pdfAcik_ = false;
                                            ben->yerlestir();
                                        }
                                    }},
                               govde_);
    pdf_->setObjectName(QStringLiteral("tk-pdf-paneli"));
    toplam_ = new TklToplamCubugu(denetci_.get(), editor_);
    dizi->addWidget(toplam_);
    yigin_->addWidget(editor_);
}

void TeklifEditorEkrani::yenile() {
    // The calls below can raise signals that are connected back to this method; the flag turns
    // such a nested call into a no-op. Every path out of the method has to clear it.
    if (yenileniyor_ || !denetci_)
        return;
    yenileniyor_ = true;
    const auto &detay = denetci_->detay();
    if (!detay) {
        const std::exception_ptr hata = denetci_->yuklemeHatasi();
        // Without a quote the stack gets the error, if there is one, and a function that makes the
        // card for it. The card's retry starts a load that is not silent, unlike F5.
        yigin_->durumGoster(hata, [this, hata]() -> QWidget * {
            QPointer<TeklifEditorEkrani> ben(this);
            return new TklDurumKarti(
                hata,
                [ben] {
                    if (ben) {
                        QCoro::Task<> is = ben->denetci_->yukle();
                        Q_UNUSED(is);
                    }
                },
                QStringLiteral("/teklif/duzenle?id=%1").arg(belgeId_));
        });
        // With no quote loaded korumaGerek is false, so this also removes a guard left from
        // before.
        bekciyiGuncelle();
        yenileniyor_ = false;
        return;
    }
    izinler_ = tklIzinler(oturum_, detay->izinler);
    // A right withdrawn by a reload takes effect at the next write.
    denetci_->yazmaIzniAyarla(izinler_.duzenle);
    // Read-only comes from either cause: the quote is locked, or the user lacks the edit right.
    saltOkunur_ = denetci_->kilitli() || !izinler_.duzenle;
    if (!editor_)
        editoruKur();
    yigin_->setCurrentWidget(editor_);
    // The strip is drawn with the preview state of the previous layout. If yerlestir below finds a
    // different layout, as it can on the first pass, it draws the strip again with the new one.
    serit_->yenile(TklSeritPlani::hesapla(*detay, izinler_, denetci_->kilitli(), denetci_->acikYazim(),
                                          denetci_->kaydedilmemisVar(), yerlesim_.onizleme, ayriliyor_),
                   belgeId_);
    sol_->yenile(*detay, izinler_, saltOkunur_);
    // This runs on every refresh, so the unique connection keeps the signal from being connected
    // again each time. Opening or closing a cell changes whether leaving needs the guard.
    if (TeklifKalemIzgarasi *izgara = sol_->izgara())
        connect(izgara, &TeklifKalemIzgarasi::duzenlemeDegisti, this, &TeklifEditorEkrani::bekciyiGuncelle,
                Qt::UniqueConnection);
    pdf_->ayarla(belgeId_, denetci_->kayitSayaci(), tklBelgePdfAdi(detay->belge));
    // Needed even without a resize: the column and the panel may just have been created and have
    // no geometry yet.
    yerlestir();
    bekciyiGuncelle();
    yenileniyor_ = false;
}

void TeklifEditorEkrani::yerlestir() {
    if (!govde_)
        return;
    // The mode follows the width of the whole screen, while the rectangles below are cut from the
    // body.
    const TklEditorYerlesimi y = TklEditorYerlesimi::hesapla(width(), pdfAcik_);
    const bool degisti = !(y == yerlesim_);
    yerlesim_ = y;
    const QRect r = govde_->rect();
    if (y.genis && y.onizleme) {
        // The column gets six tenths, rounded down, and the panel the rest, so no pixel is lost:
        // 1405 splits into 843 and 562.
        const int solGenislik = r.width() * 6 / 10;
        sol_->setGeometry(0, 0, solGenislik, r.height());
        pdf_->setGeometry(solGenislik, 0, r.width() - solGenislik, r.height());
        // Side by side the panel has no shadow. Qt deletes the effect when it is replaced by null,
        // which is why the floating branch makes a new one when none is set.
        pdf_->setGraphicsEffect(nullptr);
    } else {
        sol_->setGeometry(r);
        // The column keeps the full width and the card covers part of it, 12 from the right edge
        // and 8 from the top and bottom. In a body 900 wide with a card of 450, the card starts at
        // 438.
        if (y.onizleme) {
            // A raised card over the right side of the column.
            pdf_->setGeometry(r.width() - 12 - y.yuzenGenislik, 8, y.yuzenGenislik,
                              std::max(0, r.height() - 16));
            if (!pdf_->graphicsEffect()) {
                auto *golge = new QGraphicsDropShadowEffect(pdf_);
                golge->setBlurRadius(24);
                golge->setOffset(0, 6);
                QColor golgeRengi = QColor::fromRgba(Tema::Palet::gri900);
                golgeRengi.setAlpha(60);
                golge->setColor(golgeRengi);
                pdf_->setGraphicsEffect(golge);
            }
            // The panel and the column are siblings that overlap here, so the panel has to be on
            // top in the stacking order.
            pdf_->raise();
        }
    }
    pdf_->setVisible(y.onizleme);
    // The strip depends on whether the preview shows, so it is redrawn when the layout changed; a
    // resize that gives an equal layout skips this.
    if (degisti && denetci_->detay())
        serit_->yenile(TklSeritPlani::hesapla(*denetci_->detay(), izinler_, denetci_->kilitli(),
                                              denetci_->acikYazim(), denetci_->kaydedilmemisVar(), y.onizleme,
                                              ayriliyor_),
                       belgeId_);
}

void TeklifEditorEkrani::onizlemeyiDegistir() {
    // Flips what is on screen now, not the stored choice, which may still be unset. From then on
    // the choice wins over the width.
    pdfAcik_ = !yerlesim_.onizleme;
    yerlestir();
}

bool TeklifEditorEkrani::eventFilter(QObject *nesne, QEvent *olay) {
    if (nesne == govde_ && olay->type() == QEvent::Resize)
        yerlestir();
    // The resize is observed, not consumed; the body still receives it.
    return QWidget::eventFilter(nesne, olay);
}

QStringList TeklifEditorEkrani::_kaydedilmeyenler() const {
    return denetci_ ? tklKaydedilmeyenler(denetci_->bekleyenKalemler(), denetci_->sonHata()) : QStringList();
}

bool TeklifEditorEkrani::hucreAcik() const {
    return sol_ && sol_->izgara() && sol_->izgara()->duzenleniyor();
}

bool TeklifEditorEkrani::korumaGerek() const {
    // An open cell holds a value the user typed and nothing has sent yet: every way out, also
    // one that leaves the focus where it is, goes through _ayril, which commits it first.
    return denetci_ && denetci_->detay() &&
           (hucreAcik() || denetci_->kaydedilmemisVar() || !_kaydedilmeyenler().isEmpty());
}

void TeklifEditorEkrani::bekciyiGuncelle() {
    const bool gerek = korumaGerek();
    // bekciVar_ mirrors whether the guard is registered, so repeated calls neither add it twice
    // nor remove it when it is absent.
    if (gerek == bekciVar_)
        return;
    bekciVar_ = gerek;
    SeciliRota &rota = oturum_.al<SeciliRota>();
    if (gerek)
        rota.bekciEkle(this, [this](const QString &yeni) { return birakilsinMi(yeni); });
    else
        rota.bekciKaldir(this);
}

// The guard's answer to a navigation: true lets it pass. Otherwise it refuses and starts _ayril,
// which makes the same navigation itself later, with gecis_ set so that this method agrees.
bool TeklifEditorEkrani::birakilsinMi(const QString &yeni) {
    if (gecis_ || !korumaGerek())
        return true;
    // The same way out as the strip's: the queue drained first, then the question once, however
    // often the user tries meanwhile.
    QCoro::Task<> is = _ayril(yeni);
    Q_UNUSED(is);
    return false;
}

// The route is taken by value because the coroutine outlives the call that started it, and a
// reference to the caller's string could dangle after the first wait.
QCoro::Task<> TeklifEditorEkrani::_ayril(QString rota) {
    // One way out at a time: a further attempt while this one waits is dropped, and the route of
    // the first one stands.
    if (ayriliyor_)
        co_return;
    QPointer<TeklifEditorEkrani> ben(this);
    ayriliyor_ = true;
    yenile();
    try {
        // An open cell is committed as on leaving it (a refused value given up with its notice),
        // whether or not it still holds the focus; a field being typed in commits on losing
        // the focus. Their writes join the queue first.
        if (hucreAcik())
            sol_->izgara()->_kaydet({.gecersizseIptal = true, .odakIzgaraya = false});
        // Focus is cleared just for a widget inside this screen; a field elsewhere keeps it.
        if (QWidget *odak = QApplication::focusWidget(); odak && isAncestorOf(odak))
            odak->clearFocus();
        // Gives the event loop a turn, so that work posted by the commit and the lost focus can
        // run before the queue is looked at. The screen may be destroyed during any wait, hence
        // the check of ben after each one.
        co_await QCoro::sleepFor(0ms);
        if (!ben)
            co_return;
        // The way out waits for the queued writes, which may take seconds on a slow line: the
        // user is told why the page stays.
        if (denetci_->acikYazim() > 0 || denetci_->topluIs())
            sorular_.bildirim(this, QStringLiteral("Değişiklikler kaydediliyor"),
                              QStringLiteral("Kayıt bitince sayfadan çıkılır."), false);
        QCoro::Task<> bosalt = denetci_->bosalt();
        co_await std::move(bosalt);
        if (!ben)
            co_return;
        // Read after the queue is drained, so it holds what draining did not settle: uncertain,
        // failed or unsent lines and the last error.
        const QStringList liste = _kaydedilmeyenler();
        if (!liste.isEmpty()) {
            // The copy lives in the coroutine's frame, so the function object stays alive while
            // the question is open, even if the screen and its sorular_ are destroyed. The other
            // questions below are copied for the same reason.
            const auto onay = sorular_.onay;
            QCoro::Task<bool> soru = onay(
                this, QStringLiteral("Kaydedilmemiş değişiklik var"), QStringLiteral("Devam et"),
                {.metin = QStringLiteral("Bazı değişiklikler sunucuya ulaşmadı. Yine de devam edilsin mi?"),
                 .maddeler = liste});
            const bool devam = co_await std::move(soru);
            if (!ben)
                co_return;
            // Staying clears the flag and redraws the strip, so the user can edit on and try to
            // leave again.
            if (!devam) {
                ayriliyor_ = false;
                yenile();
                co_return;
            }
        }
        // Without this the guard would refuse the navigation below and the user could never leave
        // with unsaved changes, even after agreeing to.
        gecis_ = true;
        Kapsayici &oturum = oturum_;
        ekranaGit(oturum, rota);
        // Navigation may destroy this screen, so no member is touched before this check. If the
        // screen is still here, the flags go back and the guard works again.
        if (!ben)
            co_return;
        gecis_ = false;
        ayriliyor_ = false;
        yenile();
    } catch (...) {
        // A failure must not leave ayriliyor_ set, or every later attempt to leave would return at
        // once. The exception still goes on to the task.
        if (ben) {
            gecis_ = false;
            ayriliyor_ = false;
            yenile();
        }
        throw;
    }
}

// Asks, has the controller create the revision and opens it in the editor. A refusal, or no result
// from the controller, ends it without navigating.
QCoro::Task<> TeklifEditorEkrani::_yeniRevizyon() {
    if (!denetci_->detay())
        co_return;
    QPointer<TeklifEditorEkrani> ben(this);
    const auto onay = sorular_.onay;
    QCoro::Task<bool> soru = onay(
        this, QStringLiteral("Yeni revizyon oluşturulsun mu?"), QStringLiteral("Oluştur"),
        {.metin = denetci_->detay()->belge.gorunenNo() +
                  QStringLiteral(" kopyalanır; değişiklikleri yeni sürümde yaparsınız."),
         .maddeler = {QStringLiteral(
             "Yeni sürüm gönderildiğinde eski sürümün aktif bağlantıları iptal edilir ve arşive alınır.")}});
    const bool tamam = co_await std::move(soru);
    if (!ben || !tamam)
        co_return;
    QCoro::Task<std::optional<TeklifYeniBelge>> is = denetci_->yeniRevizyon();
    const std::optional<TeklifYeniBelge> yeni = co_await std::move(is);
    if (!ben || !yeni)
        co_return;
    Kapsayici &oturum = oturum_;
    tklTazele(oturum);
    // A revision that already existed is not an error: the notice differs, and the screen goes to
    // that revision all the same.
    sorular_.bildirim(this,
                      yeni->mukerrer ? QStringLiteral("Revizyon zaten oluşturulmuştu")
                                     : QStringLiteral("Revizyon oluşturuldu"),
                      yeni->no, false);
    // The old quote's controller keeps its unfinished writes alive after this screen goes.
    gecis_ = true;
    ekranaGit(oturum, QStringLiteral("/teklif/duzenle?id=%1").arg(yeni->id));
    if (ben)
        gecis_ = false;
}

QCoro::Task<> TeklifEditorEkrani::_durum(TeklifDurumSecenegi secenek) {
    if (!denetci_->detay())
        co_return;
    QPointer<TeklifEditorEkrani> ben(this);
    const auto durumNotu = sorular_.durumNotu;
    QCoro::Task<std::optional<QString>> soru =
        durumNotu(this, denetci_->detay()->durumEtiket, secenek.etiket);
    const std::optional<QString> not_ = co_await std::move(soru);
    // Only a missing value stops the change; an empty note is still an answer and is sent on.
    if (!ben || !not_)
        co_return;
    QCoro::Task<bool> is = denetci_->durumDegistir(secenek.kod, *not_);
    const bool tamam = co_await std::move(is);
    if (!ben || !tamam)
        co_return;
    sorular_.bildirim(this, QStringLiteral("Durum güncellendi"), secenek.etiket, false);
    Kapsayici &oturum = oturum_;
    tklTazele(oturum);
}

QCoro::Task<> TeklifEditorEkrani::_sablon(TeklifSecenek secenek) {
    QPointer<TeklifEditorEkrani> ben(this);
    // Id 0 stands for the classic look, not a template. It changes the wording of the question and
    // the notice, and is passed on to sablonUygula like any other id.
    const bool klasik = secenek.id == 0;
    const auto onay = sorular_.onay;
    QCoro::Task<bool> soru = onay(
        this,
        klasik ? QStringLiteral("Klasik görünüme dönülsün mü?")
               : u'"' + secenek.baslik + QStringLiteral("\" şablonu uygulansın mı?"),
        QStringLiteral("Uygula"),
        {.metin =
             klasik ? QStringLiteral(
                          "Belge blok şablonu yerine klasik görünümle basılır (kalemler ve künye korunur).")
                    : QStringLiteral(
                          "Belgenin tasarımı bu şablonun kopyasıyla değişir (kalemler ve künye korunur).")});
    const bool tamam = co_await std::move(soru);
    if (!ben || !tamam)
        co_return;
    QCoro::Task<bool> is = denetci_->sablonUygula(secenek.id);
    const bool oldu = co_await std::move(is);
    // The success notice is shown only when the controller reports true; otherwise this method
    // ends without a message of its own.
    if (!ben || !oldu)
        co_return;
    if (klasik)
        sorular_.bildirim(this, QStringLiteral("Klasik görünüme dönüldü"), {}, false);
    else
        sorular_.bildirim(this, QStringLiteral("Şablon uygulandı"), secenek.baslik, false);
}

} // namespace tarvix
