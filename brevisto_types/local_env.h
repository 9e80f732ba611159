#pragma once
// The chain of a private deployment: a local environment's network record
// may name the deployment's own policy asset in place of the network's
// built-in one. env_network (env.h) gives the record in effect.

#include "brevisto_types/asset_id.h"
#include "brevisto_types/env.h"

namespace brevisto_types {

// True for the environments of a private deployment (Local Liquid, Local
// Testnet, Local Regtest), whose chain is the deployment's own.
bool env_is_local(Env env);
// Names the policy asset of a local environment's chain (thread-safe; a
// record env_network gave before stays valid). False, and nothing changes,
// for an environment that is not local.
bool set_env_policy_asset(Env env, const AssetId& policy_asset);
// Goes back to the network's built-in policy asset.
void reset_env_policy_asset(Env env);

}  // namespace brevisto_types
