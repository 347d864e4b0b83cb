/*
 * Takes a batch of order numbers one by one through fetching, checking and printing, and files
 * them as printed, to be processed first, retryable, failed or diverted. The lists grow over
 * successive runs; only the retryable one is emptied, before its orders go round again. After the
 * loop the printed orders are reported, and a report that fails is kept in a store and sent along
 * with the next one. The window follows by signals, reads the state through the accessors and
 * drives the countdown by calling saniye().
 */
#include "app/ekranlar/pazaryeri/pzm_zpl_baski.h"

#include "app/ekranlar/kargo/etiket/kargo_etiket_istemci.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_zpl.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"
#include "app/tarvix_shared/features/auth/auth_notifier.h"
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>

#include <algorithm>

namespace tarvix {

PzmEtiketBildirimi::PzmEtiketBildirimi(EtiketBildirilecekDeposu &depo, qint64 firma, Gonder gonder)
    : depo_(&depo), firma_(firma), gonder_(std::move(gonder)) {}

PzmEtiketBildirimi PzmEtiketBildirimi::oturumun(Kapsayici &oturum) {
    // With no user signed in this stays 0, and owed reports are then kept and looked up under 0.
    qint64 firma = 0;
    if (AuthNotifier *auth = oturum.bul<AuthNotifier>())
        if (const auto &u = auth->state().user)
            firma = u->companyId;
    // The returned object may outlive the session's container, so only a guarded pointer is kept;
    // a dead one becomes an error, which bildir() handles like any other failed report.
    QPointer<Kapsayici> kap(&oturum);
    return PzmEtiketBildirimi(etiketBildirilecekProvider(oturum), firma,
                              [kap](QList<Oge> ogeler) -> QCoro::Task<> {
                                  // The guard and the orders go in as parameters because a
                                  // coroutine copies those into its own frame. Captures live in
                                  // the lambda object, which may be gone when the work resumes.
                                  return [](QPointer<Kapsayici> k, QList<Oge> ogeler) -> QCoro::Task<> {
                                      if (!k)
                                          throw PzmZplHatasi(QStringLiteral("Oturum kapandı."));
                                      QList<SiparisAnahtari> anahtarlar;
                                      for (const Oge &o : ogeler)
                                          anahtarlar.append(SiparisAnahtari{o.kanal, o.siparisNo});
                                      KargoEtiketIstemci &istemci = kargoEtiketIstemciProvider(*k);
                                      co_await istemci.basildi(std::move(anahtarlar));
                                  }(kap, std::move(ogeler));
                              });
}

QCoro::Task<> PzmEtiketBildirimi::bildir(QString kanal, QList<QString> nolar) const {
    // Copied before the first wait, so this object may go while the report is under way. The store
    // is reached by pointer and has to outlive the call.
    EtiketBildirilecekDeposu *depo = depo_;
    const qint64 firma = firma_;
    const Gonder gonder = gonder_;
    // What an earlier report left owed goes first.
    QList<Oge> ogeler;
    QList<QString> bekleyenler;
    for (const EtiketBildirilecekDeposu::Kayit &k : depo->firmaninKayitlari(firma)) {
        ogeler.append(Oge{k.siparis.kanal, k.siparis.siparisNo});
        bekleyenler.append(k.anahtar());
    }
    // An order that is already owed is sent once: with A owed and A and B printed, the list is A,
    // B.
    for (const QString &no : nolar)
        if (const Oge o{kanal, no}; !ogeler.contains(o))
            ogeler.append(o);
    try {
        co_await gonder(ogeler);
    } catch (...) {
        const QDateTime simdi = QDateTime::currentDateTimeUtc();
        // Only this call's orders are added, since the older ones were never taken out of the
        // store.
        for (const QString &no : nolar) {
            BekleyenSiparis s;
            s.kanal = kanal;
            s.siparisNo = no;
            depo->ekle(firma, s, simdi);
        }
        throw;
    }
    // Reached only when gonder did not throw. Just the keys read at the start are removed, so an
    // order put in the store under another key during the wait stays owed.
    for (const QString &a : bekleyenler)
        depo->cikar(a);
}

PzmZplBaski::PzmZplBaski(QString kanal, QString yazici, QList<QString> nolar, Getir getir,
                         const PzmZplYazici &yazici_, Bildir bildir, QObject *ust)
    : QObject(ust), kanal_(std::move(kanal)), yazici_(std::move(yazici)), nolar_(std::move(nolar)),
      getir_(std::move(getir)), zpl_(yazici_), bildir_(std::move(bildir)), parti_(nolar_) {}

QCoro::Task<> PzmZplBaski::ilkCalisma() {
    QList<QString> parti = nolar_;
    co_await bas(std::move(parti));
}

QCoro::Task<> PzmZplBaski::bas(QList<QString> parti) {
    // This object may be destroyed at any co_await, for instance with the window that owns it, so
    // ben is checked after each one before a member is touched.
    QPointer<PzmZplBaski> ben(this);
    mesgul_ = true;
    parti_ = parti;
    konum_ = 0;
    Q_EMIT degisti();
    // These copies serve calls that may still be running when this object goes; the printer can
    // stay a reference because it outlives this object.
    const QString kanal = kanal_, yazici = yazici_;
    const Getir getir = getir_;
    const Bildir bildir = bildir_;
    const PzmZplYazici &zpl = zpl_;
    QList<QString> basilan;
    qint64 bekleme = 0;
    for (int i = 0; i < parti.size(); ++i) {
        if (!ben)
            co_return;
        konum_ = i;
        Q_EMIT degisti();
        const QString no = parti[i];
        // The outcome comes back as a value with either the label or its error, so one order's
        // failure does not throw out of the loop.
        QCoro::Task<IstekYaniti<PzmOrtakEtiket>> getirme = yanitiBekle(getir(kanal, no));
        const IstekYaniti<PzmOrtakEtiket> etiket = co_await std::move(getirme);
        if (!ben)
            co_return;
        if (!etiket.deger) {
            const PzmHata h = PzmHata::den(etiket.hata);
            if (h.sunucuKodu() == u"once_isleme_al") {
                // Kept apart from the failures: yedek() leaves these orders out, and the window
                // has a button of its own for them.
                islemeAlinacaklar_.append(no);
                continue;
            }
            if (h.sunucuKodu() == u"ortak_etiket_yetkisi_yok") {
                ortakKapali_ = true;
                // The refusal holds for the whole store, so this order and all after it are
                // diverted unasked: at i = 2 in a batch of 5, those at 2, 3 and 4.
                yonlendirilenler_.append(parti.mid(i));
                break;
            }
            if (h.gecici()) {
                // The wait stands once, on the band and the button, at most the countdown's 120 s:
                // a row repeating the server's own (longer) wait would contradict it.
                QString neden = h.message();
                // Where the code has no plain text of its own, the full message stays as the
                // reason.
                if (h.bekleSn() > 0)
                    if (const std::optional<QString> yalin =
                            PzmHata::kodMetni(h.sunucuKodu(), Json::object()))
                        neden = *yalin;
                denenebilirler_.append({no, neden});
                // The longest wait counts for the whole batch: after 10 s and 40 s there is one
                // countdown, from 40.
                bekleme = std::max(bekleme, h.bekleSn());
            } else {
                basarisizlar_.append({no, h.message()});
            }
            continue;
        }
        // Checked before printing to tell two failures apart: a bad label concerns this order
        // alone and the run goes on, while a failure in yazdir() is put down to the printer and
        // ends it.
        try {
            PzmZplYazici::hazirla(yazici, etiket.deger->etiketler);
        } catch (const PzmZplHatasi &h) {
            basarisizlar_.append({no, h.mesaj()});
            continue;
        }
        QString baskiHatasi;
        try {
            co_await zpl.yazdir(yazici, etiket.deger->etiketler);
        } catch (const PzmZplHatasi &h) {
            baskiHatasi = h.mesaj();
        }
        if (!ben)
            co_return;
        if (baskiHatasi.isEmpty()) {
            basilan.append(no);
            continue;
        }
        // The printer is the problem: the other labels would fail the same way.
        yaziciHatasi_ = baskiHatasi;
        basarisizlar_.append({no, baskiHatasi});
        // With i = 1 in a batch of 4, the orders at 2 and 3 are listed as failed without being
        // fetched, so yedek() still offers them.
        for (int j = i + 1; j < parti.size(); ++j)
            basarisizlar_.append({parti[j], kYaziciHatasiNedeni});
        break;
    }
    // Counted before the report, so the printed total does not depend on whether the server took
    // it.
    basilanlar_.append(basilan);
    if (!basilan.isEmpty()) {
        QString not_;
        // A failed report does not undo a print. It becomes a note instead, and the note keeps the
        // window from closing by itself.
        try {
            co_await bildir(kanal, basilan);
        } catch (...) {
            not_ = QStringLiteral("Etiket basıldı ama \"basıldı\" kaydı yazılamadı: ") +
                   pzmHataMetni(std::current_exception());
        }
        if (!ben)
            co_return;
        if (!not_.isEmpty())
            kayitNotu_ = not_;
    }
    // Cleared before geriSay(), which emits degisti(): the window would otherwise redraw itself as
    // still busy.
    mesgul_ = false;
    konum_ = int(parti.size());
    // Clamped while still 64 bits wide, so narrowing to int loses nothing: a wait of 300 becomes
    // 120.
    if (bekleme > 0)
        geriSay(int(std::clamp<qint64>(bekleme, 1, kAzamiBekleme)));
    Q_EMIT degisti();
}

void PzmZplBaski::geriSay(int sn) {
    geriSayim_ = std::max(0, sn);
    Q_EMIT geriSayimDegisti(geriSayim_);
    Q_EMIT degisti();
}

void PzmZplBaski::saniye() {
    if (geriSayim_ <= 0)
        return;
    // geriSayimDegisti() is sent only at the start and at 0; the seconds between need just the
    // redraw.
    --geriSayim_;
    if (geriSayim_ == 0)
        Q_EMIT geriSayimDegisti(0);
    Q_EMIT degisti();
}

bool PzmZplBaski::yenidenDenenebilir() const {
    // ortakKapali_ is never set back, so once the store is refused no retry opens again, even for
    // orders that were retryable before.
    return !mesgul_ && geriSayim_ < 1 && !denenebilirler_.isEmpty() && !ortakKapali_;
}

QCoro::Task<> PzmZplBaski::yenidenDene() {
    if (!yenidenDenenebilir())
        co_return;
    QList<QString> parti;
    for (const Neden &n : std::as_const(denenebilirler_))
        parti.append(n.first);
    // Emptied before the run because bas() appends the orders that fail again; left in place, they
    // would be listed twice.
    denenebilirler_.clear();
    co_await bas(std::move(parti));
}

std::optional<QString> PzmZplBaski::kendiligindenKapanis() const {
    if (mesgul_)
        return std::nullopt;
    // Diverted orders do not count here; they are covered by ortakKapali_.
    const bool sorunYok =
        islemeAlinacaklar_.isEmpty() && basarisizlar_.isEmpty() && denenebilirler_.isEmpty();
    // An empty string means close with no next step, unlike nullopt, which means stay open.
    if (sorunYok && kayitNotu_.isEmpty() && !ortakKapali_)
        return QString();
    // With nothing printed and all orders diverted there is nothing to read, so the next step
    // starts at once. If some labels came out before the refusal, the window stays open.
    if (ortakKapali_ && sorunYok && basilanlar_.isEmpty())
        return QStringLiteral("kargo");
    return std::nullopt;
}

QString PzmZplBaski::tostBasligi() const {
    if (ortakKapali_)
        return QStringLiteral("Ortak etiket bu mağazada kapalı");
    if (basilanlar_.size() == 1)
        return QStringLiteral("Etiket basıldı");
    return QStringLiteral("%1 etiket basıldı").arg(basilanlar_.size());
}

QString PzmZplBaski::tostAltMetni() const {
    return ortakKapali_ ? QStringLiteral("Kargo Etiketi akışı açılıyor.") : yazici_;
}

QList<QString> PzmZplBaski::yedek() const {
    QList<QString> sonuc;
    // The set answers whether a number was seen, the list keeps the order: diverted 7 and 8 with
    // failed 8 and 5 give 7, 8, 5.
    QSet<QString> gorulen;
    const auto ekle = [&](const QString &no) {
        if (!gorulen.contains(no)) {
            gorulen.insert(no);
            sonuc.append(no);
        }
    };
    for (const QString &no : yonlendirilenler_)
        ekle(no);
    for (const Neden &n : basarisizlar_)
        ekle(n.first);
    for (const Neden &n : denenebilirler_)
        ekle(n.first);
    return sonuc;
}

PzmZplSonucu PzmZplBaski::sonuc(const QString &eylem) const {
    return {.basilanlar = basilanlar_,
            .islemeAlinacaklar = islemeAlinacaklar_,
            .yedek = yedek(),
            .ortakKapali = ortakKapali_,
            .eylem = eylem};
}

} // namespace tarvix
