/*
 * Runs the writes of a detail window and redraws it around them. Each key has one writer, kept in
 * yazicilar_ and owned by the window, and a change in a writer redraws the window. calistir and
 * yenidenGonder raise mesgul_ and draw, wait for the outcome, then lower it and draw again. The
 * window may be closed during a wait, so a QPointer is tested before any member is used
 * afterwards.
 */
#include "app/ekranlar/uretim/uretim_yazma_penceresi.h"

#include "app/ekranlar/uretim/ur_hata.h"
#include "app/kit/dpx_form_durumu.h"
#include "app/kit/dpx_bildirim.h"
#include "app/kit/dpx_duzen.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tarvix {

UrYazmaPenceresi::UrYazmaPenceresi(Kapsayici &oturum, QWidget *ust) : UrPencere(ust), oturum_(oturum) {}

UrYazmaPenceresi::~UrYazmaPenceresi() = default;

// With several writes open, the hash's order decides which one is returned, and the others get
// their turn once it is settled. Code that waits must keep the pointer, since a settled writer is
// no longer found here.
UrYazici *UrYazmaPenceresi::acikYazma() const {
    for (UrYazici *y : yazicilar_)
        if (y->belirsiz())
            return y;
    return nullptr;
}

// For a known key ayar is ignored, so one key must always stand for the same path and read-back.
UrYazici *UrYazmaPenceresi::yaziciKur(const QString &anahtar, const UrYazici::Ayar &ayar) {
    if (UrYazici *y = yazicilar_.value(anahtar))
        return y;
    auto *y = new UrYazici(oturum_, ayar, this);
    yazicilar_.insert(anahtar, y);
    connect(y, &UrYazici::degisti, this, [this] { ciz(); });
    // The lambda takes its values as parameters, not captures: parameters are copied into the
    // coroutine's frame, while the lambda itself is gone once this statement ends.
    if (y->oncekiOturumdan())
        [](QPointer<UrYazmaPenceresi> ben, UrYazici *y) -> QCoro::Task<> {
            if (co_await y->geriOkuyarakSonuclandir() && ben) {
                ben->degistiAyarla();
                ben->tazele();
            }
        }(this, y);
    return y;
}

// hata is looked at only when yukleniyor is false. The actions are cleared so that none from an
// earlier drawing stays.
void UrYazmaPenceresi::okunmadanCiz(const QString &baslik, bool yukleniyor, std::exception_ptr hata) {
    baslikAyarla(baslik);
    govdeAyarla(yukleniyor ? urBekleme() : urHataGovdesi(urHataMetni(std::move(hata))));
    eylemlerAyarla({});
}

QVBoxLayout *UrYazmaPenceresi::govdeDuzeni(QWidget *w) {
    auto *k = dpxDikeyDuzen(w, 10, {20, 14, 20, 16});
    if (UrYazici *acik = acikYazma()) {
        auto *bant = new UrBelirsizBant([this] { yenidenGonder(); }, [this] { vazgec(); });
        // Both busy signs are needed: a read-back started by yaziciKur makes the writer busy
        // without raising mesgul_.
        bant->goster(acik->hataMetni().isEmpty()
                         ? QStringLiteral("Daha önce gönderilen bir işlemin sonucu bilinmiyor.")
                         : acik->hataMetni(),
                     acik->mesgul() || mesgul_);
        k->addWidget(bant);
        // The window's own frame is no editor host: the body holds itself while the band shows
        // (the editor's rule); the rows laid in after it are held as they come.
        DpxFormDurumu::govdeIcin(w, bant);
    }
    return k;
}

// Raises mesgul_ without testing it, so that test belongs to the caller. A refused or waiting
// write only redraws: the record is not read again.
QCoro::Task<> UrYazmaPenceresi::calistir(UrYazici *y, Json govde, Json ek, QString basari, bool kapatir) {
    QPointer<UrYazmaPenceresi> ben(this);
    mesgul_ = true;
    ciz();
    const UrYazici::Sonuc s = co_await urYaz(this, y, std::move(govde), std::move(ek), std::move(basari));
    if (!ben)
        co_return;
    // Lowered before the reload and the last drawing, which would otherwise still show the window
    // as busy.
    mesgul_ = false;
    if (s == UrYazici::Sonuc::kaydedildi) {
        degistiAyarla();
        if (kapatir) {
            kapat(true);
            co_return;
        }
    }
    if (s == UrYazici::Sonuc::kaydedildi || s == UrYazici::Sonuc::belirsiz)
        tazele();
    ciz();
}

QCoro::Task<> UrYazmaPenceresi::silOnayla(QString baslik, UrYazici *y, Json govde, QString basari) {
    QPointer<UrYazmaPenceresi> ben(this);
    // Tested before the question, so the user is not asked about a delete while another write is
    // going.
    if (mesgul_)
        co_return;
    const DpxOnayAyari ayar{.tehlike = true};
    const QString onay = QStringLiteral("Sil");
    const bool evet = co_await sorular.onay(this, baslik, onay, ayar);
    if (!ben || !evet)
        co_return;
    co_await calistir(y, std::move(govde), Json::object(), std::move(basari), true);
}

QCoro::Task<> UrYazmaPenceresi::yenidenGonder() {
    QPointer<UrYazmaPenceresi> ben(this);
    UrYazici *y = acikYazma();
    if (!y || mesgul_)
        co_return;
    mesgul_ = true;
    ciz();
    const UrYazici::Sonuc s = co_await y->yenidenGonder();
    if (!ben)
        co_return;
    mesgul_ = false;
    if (s == UrYazici::Sonuc::kaydedildi) {
        degistiAyarla();
        const std::optional<UrYazmaSonucu> &r = y->sonuc();
        dpxBildirim(this, r && !r->mesaj.isEmpty() ? r->mesaj : QStringLiteral("İşlem kaydedildi"));
    } else if (s == UrYazici::Sonuc::reddedildi) {
        // Waits until the user has closed the message, and the window may go meanwhile, hence the
        // second test of ben.
        co_await sorular.hata(this, QStringLiteral("İşlem yapılamadı"), y->hataMetni());
        if (!ben)
            co_return;
    }
    // Reached on every outcome, a refusal included, unlike in calistir.
    tazele();
    ciz();
}

QCoro::Task<> UrYazmaPenceresi::vazgec() {
    QPointer<UrYazmaPenceresi> ben(this);
    UrYazici *y = acikYazma();
    if (!y || mesgul_)
        co_return;
    // True means the write turned out to be stored and was kept, so the window counts as changed.
    // In both cases the record is read again below.
    const bool kaydedilmis = co_await y->vazgec();
    if (!ben)
        co_return;
    if (kaydedilmis) {
        degistiAyarla();
        dpxBildirim(this, QStringLiteral("İşlem sunucuda kaydedilmiş"),
                    {.alt = QStringLiteral("Güncel kayıt okundu; işlem bırakılmadı.")});
    }
    tazele();
    ciz();
}

} // namespace tarvix
