#pragma once

// The one save of an editor, whichever host shows it (a page's DpxFormCercevesi, a window's
// DpxFormPenceresi, a card's DpxFormKarti): the editor's state is busy while the write goes out;
// a refusal puts its field errors under their fields by key and the rest in the outcome line; the
// flow's state error (an earlier write still open, found stored or found absent: nothing was sent)
// goes to the outcome line; an open outcome shows its band, which holds the body, and is read back
// at once (unless the band's "Durumu sorgula" is to do it): found stored, the save ends as stored;
// found not stored, the band offers the same body again under the same id (the band's "Tekrar
// dene", or the editor's save while the write is open); when that cannot be told, the band stays.
// The state is busy until the read-back has answered.
//
//   using Kayit = FormKaydi<DjKayit, DjHata>;
//   Kayit::Yazma yazma = [akis, govde, gonderim] { return akis->yaz(govde, gonderim); };
//   QCoro::Task<Kayit::Sonuc> kayit = Kayit::kaydet(durum(), std::move(yazma), {.akis = akis});
//   const Kayit::Sonuc s = co_await std::move(kayit);
//   if (s.sonuc) bitir(…);

#include "app/ekranlar/ortak/alan_hatalari.h"
#include "app/ekranlar/ortak/belirsiz_bant.h"
#include "app/ekranlar/ortak/belirsiz_bant_bagi.h"
#include "app/ekranlar/ortak/form_reddi.h"
#include "app/ekranlar/ortak/yazma_akisi.h"
#include "app/kit/dpx_form_durumu.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

namespace tarvix {

// T the write's result, E the module's error record (with E::den(const std::exception &)).
template <class T, class E> struct FormKaydi {
    using Akis = YazmaAkisi<T, E>;
    // Starts the write (a step of the flow, or a plain request made optional by formIstegi) once
    // the editor is busy.
    using Yazma = std::function<QCoro::Task<std::optional<T>>()>;

    struct Ayar {
        // The flow of the write: its open outcome is read back before the save ends. None for a
        // plain request, whose failure is read as a refusal.
        Akis *akis = nullptr;
        // The band of the open outcome, which the save gives its text; none where the owner draws
        // its own band from the flow (the result's bantMetni says what it should say).
        BelirsizBant *bant = nullptr;
        // An open outcome is read back before the save ends; off where the band's own "Durumu
        // sorgula" reads it back when the user asks (the band then shows the flow's text).
        bool hemenOku = true;
        QString bulunamadi = kBelirsizBulunamadi;
        QString ogrenilemedi = kBelirsizOgrenilemedi;
        // Found not stored, the user has now seen it: changed input may go as a new record (the
        // band lets the body go). Off where a changed body is to read the open write back again
        // before it goes.
        bool bulunamayanSerbest = true;
        // A refusal's field errors by key; by default the module error's field data.
        std::function<QList<std::pair<QString, QString>>(const E &)> alanlar{};
        // A refusal, or the flow's state error, shown the owner's way rather than under the fields
        // and in the outcome line (an editor whose error picks the tab it shows).
        std::function<void(const QString &metin, const std::optional<E> &hata)> reddet{};
    };

    // What the save came to.
    struct Sonuc {
        // Stored: the write's result (an open write found stored included).
        std::optional<T> sonuc;
        // Refused, or left open: the module's record.
        std::optional<E> hata;
        // The flow's state error: nothing was sent.
        QString durumHatasi;
        // Was open and is now found stored (the read-back, the answer to its resend).
        bool bulundu = false;
        // Still open: the band shows it, with bantMetni.
        bool belirsiz = false;
        QString bantMetni;
        // Nothing was sent: a save runs, nothing can be saved or the editor is done.
        bool gonderilmedi = false;
    };

    static QCoro::Task<Sonuc> kaydet(DpxFormDurumu &durum, Yazma yazma, Ayar ayar = {}) {
        Sonuc s;
        if (durum.mesgul() || durum.bitti() || durum.saltOkunur() || (ayar.akis && ayar.akis->sorguluyor())) {
            s.gonderilmedi = true;
            co_return s;
        }
        const QPointer<DpxFormDurumu> d(&durum);
        const QPointer<Akis> akis(ayar.akis);
        durum.mesgulAyarla(true);
        try {
            QCoro::Task<std::optional<T>> gorev = yazma();
            s.sonuc = co_await std::move(gorev);
        } catch (const std::logic_error &e) {
            s.durumHatasi = QString::fromUtf8(e.what());
        } catch (const std::exception &e) {
            s.hata = E::den(e);
        }
        if (!d)
            co_return s;
        if (akis) {
            if (s.durumHatasi.isEmpty() && !s.sonuc && !s.hata && akis->hata())
                s.hata = *akis->hata();
            if (!s.sonuc && akis->asama() == YazmaAsamasi::belirsiz) {
                if (ayar.hemenOku) {
                    co_await geriOku(s, *akis, ayar);
                } else {
                    s.belirsiz = true;
                    s.bantMetni = acikMetni(s);
                    bantCiz(ayar, *akis, s.bantMetni, false);
                }
            }
            if (!d)
                co_return s;
            if (akis && akis->kayitBulundu()) {
                s.bulundu = true;
                if (!s.sonuc)
                    s.sonuc = akis->sonuc();
            }
            if (akis && akis->asama() == YazmaAsamasi::basarili && !s.sonuc)
                s.sonuc = akis->sonuc();
            // No longer open (a resend stored, a refusal of it): the band goes.
            if (akis && akis->asama() != YazmaAsamasi::belirsiz)
                bantCiz(ayar, *akis, {}, false);
        }
        durum.mesgulAyarla(false);
        if (s.sonuc) {
            durum.alanHatalariAyarla({});
            durum.sonucAyarla(std::nullopt);
        } else if (!s.belirsiz) {
            reddiGoster(durum, s, ayar);
        }
        co_return s;
    }

private:
    // The open outcome read back; its answer on the band.
    static QCoro::Task<> geriOku(Sonuc &s, Akis &akis, const Ayar &ayar) {
        const QPointer<Akis> a(&akis);
        s.belirsiz = true;
        s.bantMetni = acikMetni(s);
        bantCiz(ayar, akis, s.bantMetni, true);
        const YazmaSorgusu bulunan = co_await akis.durumuSor();
        if (!a)
            co_return;
        if (bulunan == YazmaSorgusu::tamamlandi) {
            s.belirsiz = false;
            s.bantMetni.clear();
            s.hata.reset();
            s.sonuc = akis.sonuc();
            bantCiz(ayar, akis, {}, false);
            co_return;
        }
        s.bantMetni = bulunan == YazmaSorgusu::yok ? ayar.bulunamadi : ayar.ogrenilemedi;
        if (bulunan == YazmaSorgusu::yok && ayar.bulunamayanSerbest)
            akis.yoklukGosterildi();
        bantCiz(ayar, akis, s.bantMetni, false);
    }

    static QString acikMetni(const Sonuc &s) {
        return s.hata ? s.hata->message() : yazmaBelirsizMetni(E::kurallar());
    }

    static void bantCiz(const Ayar &ayar, const Akis &akis, const QString &metin, bool mesgul) {
        if (!ayar.bant)
            return;
        ayar.bant->alanlariTut(!akis.yoklukGoruldu());
        ayar.bant->goster(metin, mesgul);
    }

    static void reddiGoster(DpxFormDurumu &durum, const Sonuc &s, const Ayar &ayar) {
        // Neither a result nor a word of why (a step that found nothing to do): nothing to show.
        if (!s.hata && s.durumHatasi.isEmpty())
            return;
        const QString metin = s.hata ? s.hata->message() : s.durumHatasi;
        if (ayar.reddet) {
            ayar.reddet(metin, s.hata);
            return;
        }
        const QList<std::pair<QString, QString>> alanlar = !s.hata ? QList<std::pair<QString, QString>>()
                                                           : ayar.alanlar ? ayar.alanlar(*s.hata)
                                                                          : modulAlanHatalari(*s.hata);
        formRetGoster(durum, alanlar, metin);
    }
};

// A plain request (no flow) as the one save's write.
template <class T> QCoro::Task<std::optional<T>> formIstegi(QCoro::Task<T> istek) {
    T sonuc = co_await std::move(istek);
    co_return std::optional<T>(std::move(sonuc));
}

} // namespace tarvix
