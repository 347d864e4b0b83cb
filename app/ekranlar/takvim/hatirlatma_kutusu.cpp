/*
 * Keeps the record of a user's reminders and emits degisti when it changes. Reads run through
 * okuma_, whose signal leads to okumaDegisti(); writes run through yaz(), which applies the local
 * change after success and then asks for a reload. Both end in durumKoy(), the one place that
 * replaces the record. oturumNesli_ ties a write or a repeated read to the user it was started
 * for, so a late result cannot alter the next user's record.
 */
#include "app/ekranlar/takvim/hatirlatma_kutusu.h"

#include "app/bildirim/bildirim_merkezi.h"
#include "app/ekranlar/takvim/hatirlatma_bildirimi.h"
#include "app/ekranlar/takvim/tk_hata_metni.h"
#include "app/ekranlar/takvim/tk_yetki.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/tarvix_shared/features/auth/auth_state.h"

#include <QDebug>

namespace tarvix {

// The centre and the session are those already made: a view that shows the inbox (a gallery, a
// test of the shell) must not start a session or the sounds by asking for it.
HatirlatmaKutusu::HatirlatmaKutusu(Kapsayici &kapsayici)
    : HatirlatmaKutusu(kapsayici.al<TakvimIstemci>(), kapsayici.bul<BildirimMerkezi>(),
                       &kapsayici.al<TakvimYenile>()) {
    // The current user is taken over before the connection is made, so a later signal with the
    // same id returns early in kullaniciDegisti() and does not empty the lists.
    if (AuthNotifier *auth = kapsayici.bul<AuthNotifier>()) {
        kullanici_ = auth->state().girisYapanId();
        connect(auth, &AuthNotifier::degisti, this,
                [this](const AuthState &durum) { kullaniciDegisti(durum.girisYapanId()); });
    }
}

// The user id is only the list's key; the request ignores it. The reader captures the client and
// not the box, so the client has to outlive a running read.
HatirlatmaKutusu::HatirlatmaKutusu(TakvimIstemci &istemci, BildirimMerkezi *merkez, TakvimYenile *yenile,
                                   QObject *ust)
    : QObject(ust), istemci_(istemci), merkez_(merkez), yenile_(yenile),
      okuma_(std::make_unique<Okuma>([&istemci](std::optional<qint64>) { return istemci.yakinGecmis(); },
                                     std::nullopt)) {
    connect(okuma_.get(), &SayfaliListeTemeli::degisti, this, &HatirlatmaKutusu::okumaDegisti);
}

HatirlatmaKutusu::~HatirlatmaKutusu() = default;

// The same id again changes nothing. For a new one the session number steps first, so writes and
// read loops still waiting find themselves out of date.
void HatirlatmaKutusu::kullaniciDegisti(std::optional<qint64> kullaniciId) {
    if (kullaniciId == kullanici_)
        return;
    kullanici_ = kullaniciId;
    ++oturumNesli_;
    tekrar_ = false;
    // A read on its way for the user before lands nowhere; the empty record below is told.
    {
        // Without the blocker a signal from the emptying could reach okumaDegisti() before
        // islenenOkuma_ is brought up to date.
        const QSignalBlocker sus(okuma_.get());
        okuma_->bosalt(kullaniciId);
    }
    // Marks the emptied state as already handled; otherwise the next signal could take it for a
    // finished read.
    islenenOkuma_ = okuma_->nesil();
    durumKoy(HatirlatmaKutusuDurumu{});
}

void HatirlatmaKutusu::okumaDegisti() {
    HatirlatmaKutusuDurumu yeni = durum_;
    yeni.yukleniyor = okuma_->yukleniyor();
    // One read may be signalled more than once; the number lets its result in a single time. On
    // failure only the error text changes, and the lists shown stay.
    if (!yeni.yukleniyor && okuma_->nesil() != islenenOkuma_) {
        islenenOkuma_ = okuma_->nesil();
        if (const std::exception_ptr hata = okuma_->yuklemeHatasi()) {
            yeni.hata = tkHataMetni(hata);
        } else if (const std::optional<TkYakinGecmis> &sonuc = okuma_->sonSayfa()) {
            // With 7 listed and 35 from the poll the count becomes 7, as a short list is complete.
            // With 20 listed it stays 35, because the list may have been cut.
            const qint64 n = sonuc->okunmamis.size();
            // The list is cut at 20 by the server; the poll's count may know better.
            yeni.okunmamis = n < kGuvenilirListeSiniri ? n : std::max(n, durum_.okunmamis);
            yeni.okunmamislar = sonuc->okunmamis;
            yeni.okunanlar = sonuc->okunan;
            yeni.yuklendi = true;
            yeni.hata.clear();
        }
    }
    durumKoy(std::move(yeni));
}

// An equal record is not announced. The new one is stored before the signal, so a slot that calls
// durum() sees it.
void HatirlatmaKutusu::durumKoy(HatirlatmaKutusuDurumu yeni) {
    if (yeni == durum_)
        return;
    durum_ = std::move(yeni);
    Q_EMIT degisti(durum_);
}

QCoro::Task<> HatirlatmaKutusu::tazele() {
    // Calls while a read runs fold into one more read after it, however many they are: the poll
    // and each action ask for one, and the server need not answer them all.
    if (okuma_->yukleniyor()) {
        tekrar_ = true;
        co_return;
    }
    // The box may be destroyed during the wait, so the loop must test this pointer before it reads
    // any member.
    QPointer<HatirlatmaKutusu> ben(this);
    const quint64 oturum = oturumNesli_;
    do {
        // Cleared before the read starts: three calls during the read set it again and together
        // cause one further pass.
        tekrar_ = false;
        // The lists shown stay while the read runs and after it failed.
        QCoro::Task<> okuma = okuma_->oku(kullanici_, true);
        co_await std::move(okuma);
    } while (ben && gecerli(oturum) && tekrar_);
}

// Moves the number alone and leaves the lists. The service calls it before yeniGeldi(), so the
// reload can weigh a full list against the poll's count.
void HatirlatmaKutusu::okunmamisAyarla(qint64 adet) {
    if (adet < 0 || adet == durum_.okunmamis)
        return;
    HatirlatmaKutusuDurumu yeni = durum_;
    yeni.okunmamis = adet;
    durumKoy(std::move(yeni));
}

// The counter step makes the record differ even when count and lists are the same, so degisti is
// emitted on each call.
void HatirlatmaKutusu::yeniGeldi() {
    HatirlatmaKutusuDurumu yeni = durum_;
    ++yeni.yeniSayaci;
    durumKoy(std::move(yeni));
    tazele();
}

// The count drops only if the reminder was in the list: 35 becomes 34, while an unlisted id leaves
// the number to the reload. The card is closed in both cases.
void HatirlatmaKutusu::yerelKapat(qint64 id) {
    HatirlatmaKutusuDurumu yeni = durum_;
    const qsizetype once = yeni.okunmamislar.size();
    yeni.okunmamislar.removeIf([id](const TkBildirim &b) { return b.id() == id; });
    if (yeni.okunmamislar.size() != once)
        yeni.okunmamis = std::max<qint64>(yeni.okunmamis - 1, 0);
    durumKoy(std::move(yeni));
    if (merkez_)
        merkez_->kapat(HatirlatmaBildirimi::kartId(id));
}

// The exception is held back so that the reload is asked for before the caller receives it. The
// caller gets the result or the failure even if the box went or the user changed meanwhile.
QCoro::Task<TkKayit> HatirlatmaKutusu::yaz(std::function<QCoro::Task<TkKayit>(TakvimIstemci &)> istek,
                                           std::function<void()> tamam) {
    QPointer<HatirlatmaKutusu> ben(this);
    const quint64 oturum = oturumNesli_;
    TakvimIstemci &istemci = istemci_;
    std::exception_ptr hata;
    TkKayit kayit;
    try {
        QCoro::Task<TkKayit> gorev = istek(istemci);
        kayit = co_await std::move(gorev);
    } catch (...) {
        hata = std::current_exception();
    }
    // tamam captures the box, so it may run only after the pointer test; the session test keeps it
    // off another user's lists.
    if (ben && gecerli(oturum)) {
        if (!hata)
            tamam();
        tazele();
    }
    if (hata)
        std::rethrow_exception(hata);
    co_return kayit;
}

QCoro::Task<TkKayit> HatirlatmaKutusu::eylem(Eylem tur, qint64 id, qint64 dakika) {
    return yaz(
        [tur, id, dakika](TakvimIstemci &c) {
            if (tur == Eylem::okundu)
                return c.okundu(id);
            if (tur == Eylem::ertele)
                return c.ertele(id, dakika);
            return c.tamamla(id);
        },
        [this, tur, id] {
            // All three actions take the row and the card away. Only tamamla also steps the
            // calendar's refresh counter; if that is missing, the write still stands and a line is
            // logged.
            yerelKapat(id);
            if (tur != Eylem::tamamla)
                return;
            if (yenile_)
                yenile_->artir();
            else
                qDebug().noquote() << QStringLiteral("[hatirlatma] takvim tazelenemedi: sayaç yok");
        });
}

QCoro::Task<TkKayit> HatirlatmaKutusu::okundu(qint64 id) {
    return eylem(Eylem::okundu, id, 0);
}

QCoro::Task<TkKayit> HatirlatmaKutusu::ertele(qint64 id, qint64 dakika) {
    return eylem(Eylem::ertele, id, dakika);
}

QCoro::Task<TkKayit> HatirlatmaKutusu::tamamla(qint64 id) {
    return eylem(Eylem::tamamla, id, 0);
}

QCoro::Task<qint64> HatirlatmaKutusu::tumunuOku() {
    QCoro::Task<TkKayit> yazma =
        yaz([](TakvimIstemci &c) { return c.tumunuOku(); },
            [this] {
                // The read list is left as it is; the reload that follows in yaz() brings the
                // server's version of it.
                HatirlatmaKutusuDurumu yeni = durum_;
                yeni.okunmamislar.clear();
                yeni.okunmamis = 0;
                durumKoy(std::move(yeni));
                if (merkez_)
                    merkez_->kaynagiTemizle(QString::fromLatin1(HatirlatmaBildirimi::kKaynak));
            });
    const TkKayit kayit = co_await std::move(yazma);
    co_return kayit.guncellenen();
}

HatirlatmaKutusu &hatirlatmaKutusuProvider(Kapsayici &kapsayici) {
    return kapsayici.al<HatirlatmaKutusu>();
}

} // namespace tarvix
