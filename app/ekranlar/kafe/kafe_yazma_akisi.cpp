#include "app/ekranlar/kafe/kafe_yazma_akisi.h"

namespace tarvix {

KafeYazmaAkisiTemel::KafeYazmaAkisiTemel(const KafeYoklamaAyari &ayar, Kalicilik kalicilik, QObject *ust)
    : KsAkisTemeli(std::move(kalicilik), ust), otomatikTekrar_(ayar.otomatikTekrar),
      tekrarGecikmesi_(ayar.tekrarGecikmesi) {}

} // namespace tarvix
