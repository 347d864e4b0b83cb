#include "app/ekranlar/finans/kasa_banka/kb_yazma.h"

#include "app/ekranlar/finans/fin_yazici_govde.h"
#include "app/ekranlar/finans/kasa_banka/kb_istemci.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

namespace tarvix {

template class FinYazici<KbYazmaSonucu>;

KbKimlikler &kbKimlikler(Kapsayici &oturum) {
    return oturum.al<KbKimlikler>();
}

namespace {

KbYazici::Ayar kbAyari(Kapsayici &oturum, KbYazici::Tur tur, qint64 id) {
    KbIstemci *istemci = &kbIstemciProvider(oturum);
    const bool virman = tur == KbYazici::Tur::virman;
    return {.kayitAnahtari = virman   ? QStringLiteral("kb:virman")
                             : id > 0 ? QStringLiteral("kb:hareket:%1").arg(id)
                                      : QStringLiteral("kb:hareket:yeni"),
            .anahtarli = virman || id < 1,
            .gonderim = [istemci, virman, id](const Json &govde) -> KbYazmaAkisi::Gonderim {
                if (virman)
                    return [istemci, govde](QString islemId) {
                        return istemci->virman(govde, std::move(islemId));
                    };
                return [istemci, id, govde](QString islemId) {
                    return istemci->hareketKaydet(id, govde, std::move(islemId));
                };
            }};
}

} // namespace

KbYazici::KbYazici(Kapsayici &oturum, Tur tur, qint64 hareketId, QObject *ust)
    : FinYazici(oturum, kbAyari(oturum, tur, tur == Tur::virman ? 0 : hareketId), ust) {}

} // namespace tarvix
