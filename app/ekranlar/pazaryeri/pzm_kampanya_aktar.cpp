/*
 * Takes report files into a candidate list, has the server preview them one after another and then
 * saves the sendable ones as one round. A candidate moves from reading to ready or error, and a
 * save takes it on to saved or to a save error that can be sent again. Its request id is both the
 * key by which it is found after a wait and the id its import is sent under. All work runs in
 * coroutines over the one list adaylar_, so after each wait the controller's existence is checked
 * and the row is looked up again. guncellendi tells the screen to redraw.
 */
#include "app/ekranlar/pazaryeri/pzm_kampanya_aktar.h"

#include "app/ekranlar/ortak/form_kaydi.h"
#include "app/ekranlar/ortak/istek_yaniti.h"
#include "app/ekranlar/pazaryeri/pzm_hata.h"
#include "app/ekranlar/pazaryeri/pzm_hata_metni.h"
#include "app/kit/dpx_form_durumu.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

namespace tarvix {

namespace {

// The files of one "Aktar", whatever their count, are the editor's one save.
using KaKaydi = FormKaydi<bool, PzmHata>;

} // namespace

// A row whose save failed can be sent again, but one whose preview failed cannot. A name of blanks
// only counts as empty, since the name is trimmed before it is sent.
bool PzmKaAday::gonderilebilir() const {
    return (durum == PzmKaAdayDurumu::hazir || durum == PzmKaAdayDurumu::kayitHatasi) &&
           !kampanya.trimmed().isEmpty() && !bas.isEmpty() && !bit.isEmpty();
}

// A limit of 0 or less falls back to the analysis' default. The controller starts with a busy
// state of its own, so it works without a window.
PzmKampanyaAktarDenetleyici::PzmKampanyaAktarDenetleyici(PzmKampanyaIstemci istemci, QString kanal,
                                                         qint64 maksDosya, qint64 maksBayt, QObject *ust)
    : QObject(ust), istemci_(std::move(istemci)), kanal_(std::move(kanal)),
      maksDosya_(maksDosya > 0 ? maksDosya : PzmKampanyaAnalizi::kMaksDosya),
      maksBayt_(maksBayt > 0 ? maksBayt : PzmKampanyaAnalizi::kMaksBayt) {
    durumAyarla(new DpxFormDurumu(this));
}

// The busy flag belongs to the shared state, so it covers the whole round and not just a single
// file.
bool PzmKampanyaAktarDenetleyici::kaydediyor() const {
    return durum_ && durum_->mesgul();
}

void PzmKampanyaAktarDenetleyici::durumAyarla(DpxFormDurumu *durum) {
    // Only the state made by this controller, known by its parent, is deleted. One handed in from
    // outside belongs to its owner.
    if (durum_ && durum_->parent() == this)
        durum_->deleteLater();
    durum_ = durum;
    connect(durum, &DpxFormDurumu::mesgulDegisti, this, &PzmKampanyaAktarDenetleyici::guncellendi);
}

// The flag applies to all files and is part of icerik, so switching it makes a refused row go out
// under a new id.
void PzmKampanyaAktarDenetleyici::kdvDahilAyarla(bool v) {
    kdvDahil_ = v;
    Q_EMIT guncellendi();
}

int PzmKampanyaAktarDenetleyici::gonderilebilirSayisi() const {
    return int(std::count_if(adaylar_.begin(), adaylar_.end(),
                             [](const PzmKaAday &a) { return a.gonderilebilir(); }));
}

// The sent values that can decide whether a retry is a different import. " Bahar " with
// 2025-03-01, 2025-03-31 and VAT included gives "Bahar", the two dates and "1" on four lines. The
// name is trimmed as in the send, so added outer blanks do not count as a change.
QString PzmKampanyaAktarDenetleyici::icerik(const PzmKaAday &a) const {
    return a.kampanya.trimmed() + u'\n' + a.bas + u'\n' + a.bit + u'\n' + (kdvDahil_ ? u'1' : u'0');
}

// Checks run from cheap to costly: extension, count, size, reading, duplicate. A refused file adds
// one line to the returned list and the others go on. Accepted files are gathered in yeni and join
// adaylar_ together at the end.
QStringList PzmKampanyaAktarDenetleyici::ekle(const QList<PzmKaDosya> &dosyalar) {
    QStringList retler;
    QList<PzmKaAday> yeni;
    for (const PzmKaDosya &d : dosyalar) {
        // The platform's base name: on this system "\" is a character of a name, not a separator.
        const QFileInfo bilgi(d.yol);
        const QString ad = bilgi.fileName();
        const qsizetype nokta = ad.lastIndexOf(u'.');
        const QString uzanti = nokta < 0 ? QString() : ad.mid(nokta + 1).toLower();
        if (uzanti != u"xlsx" && uzanti != u"xls" && uzanti != u"csv") {
            retler << ad + QStringLiteral(": yalnız .xlsx, .xls, .csv");
            continue;
        }
        // Files accepted earlier in this call count too: with 18 listed and a limit of 20, the
        // third of three good files is refused.
        if (adaylar_.size() + yeni.size() >= maksDosya_) {
            retler << ad + QStringLiteral(": en fazla %1 dosya").arg(maksDosya_);
            continue;
        }
        // Too large a file is refused before anything of it is read.
        const qint64 boyut = d.veri ? d.veri->size() : bilgi.size();
        if (boyut > maksBayt_) {
            retler << ad + QStringLiteral(": %1 MB sınırını aşıyor").arg(maksMb());
            continue;
        }
        QByteArray veri;
        if (d.veri) {
            veri = *d.veri;
        } else {
            QFile f(d.yol);
            if (!f.open(QIODevice::ReadOnly)) {
                retler << ad + QStringLiteral(": okunamadı (") + f.errorString() + u')';
                continue;
            }
            // One byte above the limit is enough to notice a file that grew after its size was
            // asked, without reading all of it into memory.
            veri = f.read(maksBayt_ + 1);
            if (veri.size() > maksBayt_) {
                retler << ad + QStringLiteral(": %1 MB sınırını aşıyor").arg(maksMb());
                continue;
            }
        }
        // Name and bytes must both match, so the same content under another name is accepted. yeni
        // has to be searched as well, because its files are not in adaylar_ yet.
        const auto ayni = [&](const PzmKaAday &a) {
            return a.dosyaAdi == ad && a.veri == veri;
        };
        if (std::any_of(adaylar_.begin(), adaylar_.end(), ayni) ||
            std::any_of(yeni.begin(), yeni.end(), ayni)) {
            retler << ad + QStringLiteral(": zaten listede");
            continue;
        }
        PzmKaAday a;
        a.dosyaAdi = ad;
        a.veri = std::move(veri);
        // The id is given here, before the first preview, because the preview already finds its
        // row by it.
        a.istekKimligi = pzmIstekKimligi();
        yeni << std::move(a);
    }
    // The old size is the index of the first new row, so only the new files are previewed.
    const int ilk = int(adaylar_.size());
    adaylar_ += yeni;
    Q_EMIT guncellendi();
    if (!yeni.isEmpty())
        onizlemeleriBaslat(ilk);
    return retler;
}

std::optional<std::pair<QString, QString>>
PzmKampanyaAktarDenetleyici::retBildirimi(const QStringList &retler) {
    if (retler.isEmpty())
        return std::nullopt;
    // The title counts all refusals but the text shows the first three: five refusals give "5
    // dosya eklenmedi" with three reasons.
    return std::pair{QStringLiteral("%1 dosya eklenmedi").arg(retler.size()),
                     retler.mid(0, 3).join(QStringLiteral(" · "))};
}

void PzmKampanyaAktarDenetleyici::kaldir(int i) {
    // Nothing is removed during a save round, not even rows that are not part of it.
    if (i < 0 || i >= adaylar_.size() || kaydediyor())
        return;
    const PzmKaAdayDurumu d = adaylar_.at(i).durum;
    // A saved row stays listed, so the check at the end of aktar still counts it.
    if (d == PzmKaAdayDurumu::kaydediliyor || d == PzmKaAdayDurumu::kaydedildi)
        return;
    adaylar_.removeAt(i);
    Q_EMIT guncellendi();
}

QCoro::Task<> PzmKampanyaAktarDenetleyici::onizlemeleriBaslat(int ilk) {
    QPointer<PzmKampanyaAktarDenetleyici> ben(this);
    // One after another; a candidate is found again by its id, the list may change meanwhile.
    QStringList kimlikler;
    for (int i = ilk; i < adaylar_.size(); ++i)
        kimlikler << adaylar_.at(i).istekKimligi;
    for (const QString &k : kimlikler) {
        // The controller may have been destroyed during the previous preview, so this comes before
        // adaylar_ is touched.
        if (!ben)
            co_return;
        const auto it = std::find_if(adaylar_.begin(), adaylar_.end(),
                                     [&k](const PzmKaAday &a) { return a.istekKimligi == k; });
        // The row was removed while an earlier file was being previewed.
        if (it == adaylar_.end())
            continue;
        const int i = int(it - adaylar_.begin());
        co_await onizle(i);
    }
}

QCoro::Task<> PzmKampanyaAktarDenetleyici::onizle(int i) {
    if (i < 0 || i >= adaylar_.size())
        co_return;
    QPointer<PzmKampanyaAktarDenetleyici> ben(this);
    // The index holds only until the wait, as rows may be removed meanwhile. Afterwards the id
    // finds the row.
    const QString kimlik = adaylar_.at(i).istekKimligi;
    adaylar_[i].durum = PzmKaAdayDurumu::okunuyor;
    adaylar_[i].mesaj.clear();
    Q_EMIT guncellendi();
    // The request's inputs are copied into the coroutine, so they do not depend on the controller
    // or the row during the wait.
    const PzmKampanyaIstemci istemci = istemci_;
    const QString kanal = kanal_, ad = adaylar_.at(i).dosyaAdi;
    const QByteArray veri = adaylar_.at(i).veri;
    QCoro::Task<IstekYaniti<PzmKaOnizleme>> istek = yanitiBekle(istemci.kampanyaOnizle(kanal, ad, veri));
    const IstekYaniti<PzmKaOnizleme> yanit = co_await std::move(istek);
    if (!ben)
        co_return;
    const auto it = std::find_if(adaylar_.begin(), adaylar_.end(),
                                 [&kimlik](const PzmKaAday &a) { return a.istekKimligi == kimlik; });
    if (it == adaylar_.end())
        co_return;
    PzmKaAday &a = *it;
    const std::optional<PzmKaOnizleme> &p = yanit.deger;
    if (!p) {
        a.durum = PzmKaAdayDurumu::hata;
        a.mesaj = pzmHataMetni(yanit.hata);
    } else {
        a.onizleme = *p;
        if (p->ok) {
            a.durum = PzmKaAdayDurumu::hazir;
            // The file's own name and dates fill only empty fields, so what the user has already
            // typed stays.
            if (a.kampanya.trimmed().isEmpty())
                a.kampanya = p->kampanya;
            if (a.bas.isEmpty())
                a.bas = p->donemBas;
            if (a.bit.isEmpty())
                a.bit = p->donemBit;
        } else {
            a.durum = PzmKaAdayDurumu::hata;
            a.mesaj = p->hata.isEmpty() ? QStringLiteral("Dosya okunamadı.") : p->hata;
        }
    }
    Q_EMIT guncellendi();
}

// Returns a text only when nothing could be sent. Otherwise each row carries its own outcome, and
// tamam tells whether the whole list is saved. tamam is written after the wait, so it must stay
// valid until the task ends.
QCoro::Task<std::optional<QString>> PzmKampanyaAktarDenetleyici::kaydet(bool *tamam) {
    if (tamam)
        *tamam = false;
    if (kaydediyor() || !durum_)
        co_return std::nullopt;
    QStringList kimlikler;
    bool eksik = false;
    for (const PzmKaAday &a : std::as_const(adaylar_)) {
        if (a.gonderilebilir())
            kimlikler << a.istekKimligi;
        else if (a.durum == PzmKaAdayDurumu::hazir || a.durum == PzmKaAdayDurumu::kayitHatasi)
            eksik = true;
    }
    if (kimlikler.isEmpty())
        co_return eksik ? QStringLiteral("Kampanya adı ve dönem boş olamaz")
                        : QStringLiteral("Aktarılacak dosya yok");
    QPointer<PzmKampanyaAktarDenetleyici> ben(this);
    // The ids are captured instead of indexes, which fixes the set of files for this round.
    KaKaydi::Yazma yazma = [this, kimlikler] {
        return formIstegi(aktar(kimlikler));
    };
    // Each file's outcome is its own row's.
    KaKaydi::Ayar ayar{.reddet = [](const QString &, const std::optional<PzmHata> &) {
    }};
    QCoro::Task<KaKaydi::Sonuc> kayit = KaKaydi::kaydet(*durum_, std::move(yazma), std::move(ayar));
    const KaKaydi::Sonuc s = co_await std::move(kayit);
    // tamam keeps its false when the controller is gone or the save brought no result.
    if (ben && tamam && s.sonuc)
        *tamam = *s.sonuc;
    co_return std::nullopt;
}

// Sends the files one by one, and a failed file does not stop the ones after it.
QCoro::Task<bool> PzmKampanyaAktarDenetleyici::aktar(QStringList kimlikler) {
    QPointer<PzmKampanyaAktarDenetleyici> ben(this);
    Q_EMIT guncellendi();
    // kimlik is a copy because a row may get a new id below, and the lookup after the wait must
    // use that one.
    for (QString kimlik : kimlikler) {
        if (!ben)
            co_return false;
        auto it = std::find_if(adaylar_.begin(), adaylar_.end(),
                               [&kimlik](const PzmKaAday &a) { return a.istekKimligi == kimlik; });
        if (it == adaylar_.end())
            continue;
        // A refusal the server keeps for the id would come back for changed content: that is
        // another import under a new id. The same content goes again under its id.
        if (it->reddedilen && *it->reddedilen != icerik(*it)) {
            it->istekKimligi = pzmIstekKimligi();
            it->reddedilen.reset();
            kimlik = it->istekKimligi;
        }
        it->durum = PzmKaAdayDurumu::kaydediliyor;
        // Taken before the wait, so an edit made meanwhile is not mistaken for the content the
        // server refused. If "Bahar" is refused and the name is then changed, the next round sees
        // a difference and takes a new id.
        const QString gonderilen = icerik(*it);
        Q_EMIT guncellendi();
        const PzmKampanyaIstemci istemci = istemci_;
        const QString kanal = kanal_, ad = it->dosyaAdi, kampanya = it->kampanya.trimmed(), bas = it->bas,
                      bit = it->bit;
        const QByteArray veri = it->veri;
        const bool kdv = kdvDahil_;
        QCoro::Task<IstekYaniti<PzmKaKayitSonucu>> istek =
            yanitiBekle(istemci.kampanyaKaydet(kanal, ad, veri, kampanya, bas, bit, kdv, kimlik));
        const IstekYaniti<PzmKaKayitSonucu> yanit = co_await std::move(istek);
        if (!ben)
            co_return false;
        // The iterator from before the wait may no longer be valid, so the row is searched again.
        it = std::find_if(adaylar_.begin(), adaylar_.end(),
                          [&kimlik](const PzmKaAday &a) { return a.istekKimligi == kimlik; });
        if (it == adaylar_.end())
            continue;
        const std::optional<PzmKaKayitSonucu> &s = yanit.deger;
        if (s && s->ok) {
            it->durum = PzmKaAdayDurumu::kaydedildi;
            ++kaydedilen_;
        } else {
            it->durum = PzmKaAdayDurumu::kayitHatasi;
            // An answered refusal is kept by the server for the id; a failure without an answer is not known
            // to be.
            if (s)
                it->reddedilen = gonderilen;
        }
        it->mesaj = s ? s->metin : pzmHataMetni(yanit.hata);
        Q_EMIT guncellendi();
    }
    Q_EMIT guncellendi();
    // Looks at the whole list and not just this round: two saved files beside one whose preview
    // failed give false.
    co_return std::all_of(adaylar_.begin(), adaylar_.end(),
                          [](const PzmKaAday &a) { return a.durum == PzmKaAdayDurumu::kaydedildi; });
}

} // namespace tarvix
