/*
 * Supplies the code-to-label lists for plan status, content type, priority and task status, plus
 * the text and colour of a priority. Each list builder prefers the list in the server's meta and
 * falls back to a built-in one when the meta is absent or its list is empty, so it also works
 * before any meta exists. Server lists then have blank labels filled from a fallback chosen per
 * list, with codes and order kept. The provider at the end reads that meta through the session's
 * client.
 */
#include "app/core/tema.h"
#include "app/ekranlar/dijital/plan/dijital_plan_penceresi.h"

#include "app/ekranlar/dijital/dijital_istemci.h"
#include "app/ekranlar/dijital/dj_gorunum.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

namespace {

using dijital::durumAdi;
using dijital::icerikTuruAdi;

// Built on the first call and shared afterwards, so the returned reference stays valid for callers
// that bind to it.
const DjSozluk &yerlesikPlanDurumlari() {
    static const DjSozluk l{{QStringLiteral("taslak"), QStringLiteral("Taslak")},
                            {QStringLiteral("planlandi"), QStringLiteral("Planlandı")},
                            {QStringLiteral("musteri_onayinda"), QStringLiteral("Müşteri Onayında")},
                            {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı")},
                            {QStringLiteral("yayinlandi"), QStringLiteral("Yayınlandı")},
                            {QStringLiteral("iptal"), QStringLiteral("İptal")}};
    return l;
}

const DjSozluk &yerlesikTurler() {
    static const DjSozluk l{{QStringLiteral("post"), QStringLiteral("Gönderi")},
                            {QStringLiteral("carousel"), QStringLiteral("Galeri (Carousel)")},
                            {QStringLiteral("reels"), QStringLiteral("Reels")},
                            {QStringLiteral("story"), QStringLiteral("Story")}};
    return l;
}

// Used in two ways: as the whole list when the meta has none, and as the label source for single
// codes in djOncelikler and djOncelikMetni.
const DjSozluk &yerlesikOncelikler() {
    static const DjSozluk l{{QStringLiteral("dusuk"), QStringLiteral("Düşük")},
                            {QStringLiteral("normal"), QStringLiteral("Normal")},
                            {QStringLiteral("yuksek"), QStringLiteral("Yüksek")},
                            {QStringLiteral("kritik"), QStringLiteral("Kritik")}};
    return l;
}

const DjSozluk &yerlesikGorevDurumlari() {
    static const DjSozluk l{{QStringLiteral("bekliyor"), QStringLiteral("Bekliyor")},
                            {QStringLiteral("devam"), QStringLiteral("Devam Ediyor")},
                            {QStringLiteral("musteri_onayinda"), QStringLiteral("Müşteri Onayında")},
                            {QStringLiteral("onaylandi"), QStringLiteral("Onaylandı")},
                            {QStringLiteral("raporlandi"), QStringLiteral("Raporlandı")},
                            {QStringLiteral("iptal"), QStringLiteral("İptal")}};
    return l;
}

// A server map with its labels trimmed; a blank label takes the fallback's text for its code.
// Codes stay as they came.
DjSozluk _etiketli(const DjSozluk &sozluk, const DjEtiketleyici &yedek) {
    DjSozluk l;
    l.reserve(sozluk.size());
    for (const auto &[kod, etiket] : sozluk) {
        const QString t = etiket.trimmed();
        l.append({kod, t.isEmpty() ? yedek(kod) : t});
    }
    return l;
}

bool kodVar(const DjSozluk &sozluk, const QString &kod) {
    for (const auto &oge : sozluk)
        if (oge.first == kod)
            return true;
    return false;
}

// The client is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the read suspends.
QCoro::Task<DjPlanMeta> metaOku(DijitalIstemci istemci) {
    co_return co_await istemci.planlayiciMeta();
}

} // namespace

DjSozluk djPlanDurumlari(const std::optional<DjPlanMeta> &meta) {
    // A copy, because the list is reassigned and may grow below.
    DjSozluk l = meta && !meta->planDurumlari.isEmpty() ? meta->planDurumlari : yerlesikPlanDurumlari();
    l = _etiketli(l, [](const QString &kod) { return durumAdi(kod); });
    // Cancelling stays available even when the server's list omits it. The test is by code, so a
    // server entry for "iptal" keeps its own place and label; otherwise it goes last.
    if (!kodVar(l, QStringLiteral("iptal")))
        l.append({QStringLiteral("iptal"), QStringLiteral("İptal")});
    return l;
}

DjSozluk djPlanTurleri(const std::optional<DjPlanMeta> &meta) {
    if (meta && !meta->icerikTurleri.isEmpty())
        return _etiketli(meta->icerikTurleri, [](const QString &kod) { return icerikTuruAdi(kod); });
    // The built-in labels are all filled, so they skip the fallback pass.
    return yerlesikTurler();
}

DjSozluk djOncelikler(const std::optional<DjPlanMeta> &meta) {
    // Both branches are const lvalues, so the reference binds without a copy, and meta or the
    // static list outlives the call.
    const DjSozluk &l = meta && !meta->oncelikler.isEmpty() ? meta->oncelikler : yerlesikOncelikler();
    // A blank label is looked up in the built-in list, then the code itself stands in: "yuksek"
    // becomes "Yüksek", while an unknown "acil" stays "acil".
    return _etiketli(l, [](const QString &kod) {
        const QString e = djEtiket(yerlesikOncelikler(), kod);
        return e.isEmpty() ? kod : e;
    });
}

DjSozluk djGorevDurumlari(const std::optional<DjPlanMeta> &meta) {
    const DjSozluk &l =
        meta && !meta->gorevDurumlari.isEmpty() ? meta->gorevDurumlari : yerlesikGorevDurumlari();
    return _etiketli(l, [](const QString &kod) { return durumAdi(kod); });
}

DjSozluk djSozlukSecenekleri(const DjSozluk &sozluk, const QString &mevcut,
                             const DjEtiketleyici &etiketleyici) {
    DjSozluk l = sozluk;
    // A stored code that the list lacks is appended last, so a record with a retired code can
    // still show its current choice. An empty code adds nothing, and without a labeller the code
    // is its own label.
    if (!mevcut.isEmpty() && !kodVar(sozluk, mevcut))
        l.append({mevcut, etiketleyici ? etiketleyici(mevcut) : mevcut});
    return l;
}

// Codes match exactly, case included; an unknown or empty code gets a grey of its own, not the one
// for "dusuk".
QColor djOncelikRengi(const QString &kod) {
    if (kod == u"dusuk")
        return QColor::fromRgba(Tema::Palet::gri400);
    if (kod == u"normal")
        return QColor::fromRgba(Tema::Palet::turkuaz600);
    if (kod == u"yuksek")
        return QColor::fromRgba(Tema::Palet::amber500);
    if (kod == u"kritik")
        return QColor::fromRgba(Tema::Palet::kirmizi600);
    return QColor::fromRgba(Tema::Palet::gri500);
}

// The given label wins, then the built-in label, then the raw code. With no label, "kritik" gives
// "Kritik", "acil" gives "acil" and an empty code counts as "Normal".
QString djOncelikMetni(const QString &kod, const QString &etiket) {
    if (!etiket.isEmpty())
        return etiket;
    if (kod.isEmpty())
        return QStringLiteral("Normal");
    const QString e = djEtiket(yerlesikOncelikler(), kod);
    return e.isEmpty() ? kod : e;
}

// The int key is ignored, so every key reads the same meta. The lambda holds the session by
// reference and looks the client up at each read, so the session must outlive this provider.
DijitalPlanMetaSaglayici::DijitalPlanMetaSaglayici(Kapsayici &oturum)
    : SaglayiciAilesi<int, DjPlanMeta>([&oturum](int) { return metaOku(dijitalIstemciProvider(oturum)); },
                                       &djYenidenDene) {}

DijitalPlanMetaSaglayici &dijitalPlanMetaProvider(Kapsayici &oturum) {
    return oturum.al<DijitalPlanMetaSaglayici>();
}

} // namespace tarvix
